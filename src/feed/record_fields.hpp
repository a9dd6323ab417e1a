#pragma once
// The keys of a feed record, how each is read, and how they are found: shared by the decoders.

#include "feed/feed_record.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace daruvel::record_fields {

enum class Kind { id, geom, text, number, textList };

template <class Text>
struct Field {
    using Record = BasicRawRecord<Text>;

    std::string_view key;
    Kind kind;
    std::optional<Text> Record::*text = nullptr;
    std::optional<double> Record::*number = nullptr;
};

// In the order the feed sends them.
template <class Text, class Record = BasicRawRecord<Text>>
constexpr std::array<Field<Text>, 23> fields{{
    {"id", Kind::id},
    {"geom", Kind::geom},
    {"cp", Kind::text, &Record::cp},
    {"ville", Kind::text, &Record::ville},
    {"adresse", Kind::text, &Record::adresse},
    {"pop", Kind::text, &Record::pop},
    {"departement", Kind::text, &Record::departement},
    {"gazole_prix", Kind::number, nullptr, &Record::gazole_prix},
    {"gazole_maj", Kind::text, &Record::gazole_maj},
    {"sp95_prix", Kind::number, nullptr, &Record::sp95_prix},
    {"sp95_maj", Kind::text, &Record::sp95_maj},
    {"e10_prix", Kind::number, nullptr, &Record::e10_prix},
    {"e10_maj", Kind::text, &Record::e10_maj},
    {"sp98_prix", Kind::number, nullptr, &Record::sp98_prix},
    {"sp98_maj", Kind::text, &Record::sp98_maj},
    {"e85_prix", Kind::number, nullptr, &Record::e85_prix},
    {"e85_maj", Kind::text, &Record::e85_maj},
    {"gplc_prix", Kind::number, nullptr, &Record::gplc_prix},
    {"gplc_maj", Kind::text, &Record::gplc_maj},
    {"carburants_rupture_temporaire", Kind::text, &Record::carburants_rupture_temporaire},
    {"horaires_automate_24_24", Kind::text, &Record::horaires_automate_24_24},
    {"services_service", Kind::textList},
    {"horaires", Kind::text, &Record::horaires},
}};

// Whether two keys are the same, in 8-byte words where they are that long (the last word may
// overlap the one before it): every field of every record is matched, and a call to memcmp
// costs more than comparing a key's few bytes.
inline bool sameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    constexpr std::size_t wordSize = sizeof(std::uint64_t);
    if (a.size() < wordSize) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    const auto sameWordAt = [&](std::size_t at) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a.data() + at, wordSize);
        std::memcpy(&right, b.data() + at, wordSize);
        return left == right;
    };
    for (std::size_t at = 0; at + wordSize < a.size(); at += wordSize)
        if (!sameWordAt(at)) return false;
    return sameWordAt(a.size() - wordSize);
}

// The records of a page send their keys in one order, the portal's or another: each key is
// looked for first where the key before it led in the record before, so that the usual lookup
// is a single comparison whatever the order. Begins with the order of `fields`.
template <class Text>
class FieldFinder {
public:
    void startRecord() { previous_ = recordStart; }

    const Field<Text>* find(std::string_view key)
    {
        constexpr auto& table = fields<Text>;
        std::uint8_t& guess = following_[previous_];
        if (!sameKey(table[guess].key, key)) {
            const auto found = std::ranges::find_if(
                table, [key](const Field<Text>& field) { return sameKey(field.key, key); });
            if (found == table.end()) return nullptr;
            guess = static_cast<std::uint8_t>(found - table.begin());
        }
        previous_ = guess;
        return &table[guess];
    }

private:
    static constexpr std::size_t recordStart = fields<Text>.size();

    // following_[i]: the field expected after field i (after the record's start for the last).
    std::array<std::uint8_t, recordStart + 1> following_ = [] {
        std::array<std::uint8_t, recordStart + 1> order{};
        for (std::size_t i = 0; i < recordStart; ++i) order[i] = static_cast<std::uint8_t>(i + 1);
        order[recordStart - 1] = 0;
        order[recordStart] = 0;
        return order;
    }();
    std::size_t previous_ = recordStart;
};

}  // namespace daruvel::record_fields
