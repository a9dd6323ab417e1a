/*
 * Gives the bytes of a plain file or of a zip archive's first entry through the same read(). The
 * constructor checks the kind of file, looks at its first bytes to choose the route, and opens the
 * handles; read() then follows whichever handle is open and adds to the count that goes with
 * totalBytes_. Failures surface as HistorySourceError, and the handles are released by their owner
 * even when the constructor throws.
 */
#include "storage/history_source.hpp"

#include <zip.h>

#include <cstdio>
#include <fstream>

namespace daruvel {

// What is open for one source: either `plain`, or `archive` with its `entry`. A non-null entry is
// what sends read() down the zip route.
struct HistorySource::Handles {
    std::ifstream plain;
    zip_t* archive = nullptr;
    zip_file_t* entry = nullptr;

    ~Handles()
    {
        // The entry reads through the archive, so it is closed first.
        if (entry != nullptr) zip_fclose(entry);
        if (archive != nullptr) zip_discard(archive);  // opened read-only: nothing to write
    }
};

namespace {

// Looks at the content, not the file's extension. A file shorter than four bytes, or one that does
// not open, is not a zip; the plain route then reports the failure to open.
bool isZip(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    char magic[4] = {};
    stream.read(magic, sizeof magic);
    return stream.gcount() == 4 && magic[0] == 'P' && magic[1] == 'K' && magic[2] == 3 &&
           magic[3] == 4;
}

std::string unreadable(const std::filesystem::path& file, const std::string& why)
{
    return "Fichier illisible " + file.string() + " : " + why;
}

// Why `type` is not a file to import; empty for a regular file.
std::string notAFile(std::filesystem::file_type type)
{
    using Type = std::filesystem::file_type;
    switch (type) {
        case Type::regular:
            return {};
        case Type::not_found:
            return "fichier introuvable";
        case Type::directory:
            return "c'est un dossier, pas un fichier";
        case Type::fifo:
            return "c'est un tube nommé (FIFO), pas un fichier";
        case Type::socket:
            return "c'est une socket, pas un fichier";
        case Type::block:
        case Type::character:
            return "c'est un périphérique, pas un fichier";
        default:
            return "pas un fichier ordinaire, ou inaccessible";
    }
}

}  // namespace

HistorySource::HistorySource(const std::filesystem::path& file)
    : handles_(std::make_unique<Handles>())
{
    std::error_code error;
    // Tested before anything is opened, since opening a FIFO could block until someone writes to
    // it. status() follows symbolic links, so a link to a regular file is accepted.
    if (const auto why = notAFile(std::filesystem::status(file, error).type()); !why.empty())
        throw HistorySourceError(unreadable(file, why));
    if (!isZip(file)) {
        handles_->plain.open(file, std::ios::binary);
        if (!handles_->plain) throw HistorySourceError(unreadable(file, "ouverture impossible"));
        totalBytes_ = std::filesystem::file_size(file);
        return;
    }
    int code = 0;
    handles_->archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (handles_->archive == nullptr || zip_get_num_entries(handles_->archive, 0) < 1)
        throw HistorySourceError(unreadable(file, "archive zip illisible ou vide"));
    zip_stat_t stat;
    zip_stat_init(&stat);
    // This is the uncompressed size, the unit bytesRead_ counts in. When the archive does not give
    // it, the total stays 0, so check it before dividing by it.
    if (zip_stat_index(handles_->archive, 0, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        totalBytes_ = stat.size;
    handles_->entry = zip_fopen_index(handles_->archive, 0, 0);
    if (handles_->entry == nullptr)
        throw HistorySourceError(unreadable(file, zip_strerror(handles_->archive)));
}

// Defaulted here, where Handles is complete. A moved-from source has no handles and must not be
// read, and a HistoryReader keeps the address of its source, so do not move one in use.
HistorySource::HistorySource(HistorySource&&) noexcept = default;
HistorySource& HistorySource::operator=(HistorySource&&) noexcept = default;
HistorySource::~HistorySource() = default;

std::size_t HistorySource::read(std::span<char> buffer)
{
    std::size_t count = 0;
    if (handles_->entry != nullptr) {
        const zip_int64_t got = zip_fread(handles_->entry, buffer.data(), buffer.size());
        if (got < 0)
            throw HistorySourceError("Archive zip endommagée : " +
                                     std::string(zip_file_strerror(handles_->entry)));
        count = static_cast<std::size_t>(got);
    } else {
        handles_->plain.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // Reaching the end also puts the stream in a failed state, so only bad() means an error.
        // With a buffer of 4, a file of 10 bytes gives 4, 4, 2, then 0.
        if (handles_->plain.bad()) throw HistorySourceError("Lecture du fichier impossible");
        count = static_cast<std::size_t>(handles_->plain.gcount());
    }
    bytesRead_ += count;
    return count;
}

}  // namespace daruvel
