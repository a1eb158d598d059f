#include "foundation/compression/Zip.h"

#include <zip.h>

namespace Kandrel {
namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// The closing record of an archive without entries, for which libzip would write nothing at all.
constexpr uint8_t EMPTY_ARCHIVE[22] = {'P', 'K', 5, 6};
/// The format's first day, 1 January 1980.
constexpr zip_uint16_t ENTRY_DATE = 1 << 5 | 1;

Source SourceOver(ByteSpan bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw FormatError("Invalid ZIP archive.");
    zip_source_keep(source.get());  // the archive frees it too
    return archive;
}

void AddEntry(zip_t* archive, const ZipEntry& entry) {
    const Source source = SourceOver(entry.data);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
    if (index < 0) throw std::invalid_argument(fmt::format("Cannot zip {}: {}", entry.name, zip_strerror(archive)));
    zip_source_keep(source.get());
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 0);
    zip_file_set_dostime(archive, index, 0, ENTRY_DATE, 0);
}

Bytes ContentOf(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0)
        throw IOError("Cannot read the new archive.");
    Bytes bytes(stat.size);
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != std::ssize(bytes)) throw IOError("Cannot read the new archive.");
    return bytes;
}

Bytes ReadEntry(zip_t* archive, const zip_stat_t& stat) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, stat.index, 0), zip_fclose);
    // Asking for more than there is makes libzip reach the end, where it tests the checksum.
    Bytes data(stat.size + 1);
    uint8_t extra = 0;
    if (!file || zip_fread(file.get(), data.data(), data.size()) != static_cast<zip_int64_t>(stat.size) ||
        zip_fread(file.get(), &extra, 1) != 0) {
        throw FormatError(fmt::format("Invalid ZIP entry: {}", stat.name));
    }
    data.pop_back();
    return data;
}

}  // namespace

Bytes WriteZip(std::span<const ZipEntry> entries) {
    if (entries.empty()) return {std::begin(EMPTY_ARCHIVE), std::end(EMPTY_ARCHIVE)};
    const Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry);
    if (zip_close(archive.get()) < 0)
        throw IOError(fmt::format("Cannot write the archive: {}", zip_strerror(archive.get())));
    std::ignore = archive.release();  // closing has freed it
    return ContentOf(output.get());
}

std::vector<ZipEntry> ReadZip(ByteSpan bytes, size_t maxSize) {
    if (bytes.size() < sizeof EMPTY_ARCHIVE) throw FormatError("Invalid ZIP archive.");
    const Source input = SourceOver(bytes);
    const Archive archive = Open(input, ZIP_RDONLY);

    std::vector<ZipEntry> entries;
    size_t room = maxSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) < 0) throw FormatError("Invalid ZIP archive.");
        if (std::string_view(stat.name).ends_with('/')) continue;
        if (stat.size > room) throw FormatError(fmt::format("The ZIP archive holds more than {} bytes.", maxSize));
        room -= stat.size;
        entries.push_back({stat.name, ReadEntry(archive.get(), stat)});
    }
    return entries;
}

}  // namespace Kandrel
