#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The services a station lists, in its order, duplicates included. Nearly every name is one
// of the catalogue's, kept as its place in the catalogue inside the list itself: a station's
// services then cost no allocation, where each name as a text (all longer than a
// std::string holds in place) cost one. A list with any other name keeps its names as texts.
class ServiceList {
public:
    class const_iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;  // its names are values
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        const_iterator(const ServiceList* list, std::size_t index) : list_(list), index_(index) {}

        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const ServiceList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    ServiceList() = default;
    ServiceList(std::initializer_list<std::string_view> names);

    void push_back(std::string_view name);

    std::size_t size() const { return texts_.empty() ? known_.size() : texts_.size(); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t index) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    bool contains(std::string_view name) const;

    friend bool operator==(const ServiceList& a, const ServiceList& b);

private:
    // Up to `capacity` places in the catalogue, while every name is the catalogue's.
    class KnownNames {
    public:
        static constexpr std::size_t capacity = 31;

        std::size_t size() const { return size_; }
        std::uint8_t operator[](std::size_t index) const { return places_[index]; }
        void push_back(std::uint8_t place) { places_[size_++] = place; }

    private:
        std::uint8_t size_ = 0;
        std::array<std::uint8_t, capacity> places_{};
    };

    KnownNames known_;
    std::vector<std::string> texts_;  // every name, once one is not the catalogue's
};

}  // namespace daruvel
