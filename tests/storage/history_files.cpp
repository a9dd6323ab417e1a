/*
 * Builds history documents and puts them on disk, plain or as a one-entry zip, so that the import
 * tests can feed the same XML through both forms.
 */
#include "history_files.hpp"

#include <zip.h>

#include <fstream>
#include <stdexcept>

namespace daruvel::testing {

void writeHistoryXml(const std::filesystem::path& file, std::string_view xml)
{
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << xml;
}

void writeHistoryZip(const std::filesystem::path& file, std::string_view xml)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open failed");
    // libzip reads the bytes at zip_close, while the caller's view is still alive.
    zip_source_t* source = zip_source_buffer(archive, xml.data(), xml.size(), 0);
    // A successful add hands the source to the archive, so it is freed here only on failure.
    // Discarding then drops the archive unwritten.
    if (source == nullptr ||
        zip_file_add(archive, "PrixCarburants_annuel_2023.xml", source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        throw std::runtime_error("zip_file_add failed");
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

std::string historyDocument(std::string_view pdvElements)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<pdv_liste>\n" +
           std::string(pdvElements) + "</pdv_liste>\n";
}

}  // namespace daruvel::testing
