#pragma once
// A small reader of the files the writer produces, independent of the writer:
// it takes the bytes apart by the file format alone, so the tests compare
// what a player would see with what was asked for.

#include <cstdint>
#include <string>
#include <vector>

namespace wmftest {

struct Record {
    std::uint32_t sizeWords = 0;
    std::uint16_t function = 0;
    std::vector<std::uint16_t> params;
    std::int16_t Signed(std::size_t i) const { return static_cast<std::int16_t>(params.at(i)); }
};

struct File {
    // Placeable header.
    std::uint32_t key = 0;
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    std::uint16_t unitsPerInch = 0;
    std::uint16_t checksum = 0;
    std::uint16_t checksumComputed = 0;
    // Standard header.
    std::uint16_t type = 0, headerWords = 0, version = 0, objects = 0, members = 0;
    std::uint32_t sizeWords = 0, maxRecordWords = 0;
    std::vector<Record> records;  // the EOF record last
    std::string error;            // empty when the bytes hold together
};

inline File Read(const std::vector<std::uint8_t>& bytes) {
    File f;
    auto word = [&](std::size_t at) -> std::uint16_t {
        return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    auto dword = [&](std::size_t at) -> std::uint32_t { return word(at) | (word(at + 2) << 16); };
    if (bytes.size() < 40 || bytes.size() % 2 != 0) {
        f.error = "too short or odd length";
        return f;
    }
    f.key = dword(0);
    f.left = static_cast<std::int16_t>(word(6));
    f.top = static_cast<std::int16_t>(word(8));
    f.right = static_cast<std::int16_t>(word(10));
    f.bottom = static_cast<std::int16_t>(word(12));
    f.unitsPerInch = word(14);
    f.checksum = word(20);
    for (std::size_t i = 0; i < 20; i += 2) f.checksumComputed ^= word(i);
    f.type = word(22);
    f.headerWords = word(24);
    f.version = word(26);
    f.sizeWords = dword(28);
    f.objects = word(32);
    f.maxRecordWords = dword(34);
    f.members = word(38);
    std::size_t at = 40;
    while (at < bytes.size()) {
        if (at + 6 > bytes.size()) {
            f.error = "record header past the end";
            return f;
        }
        Record r;
        r.sizeWords = dword(at);
        r.function = word(at + 4);
        if (r.sizeWords < 3 || at + 2 * static_cast<std::size_t>(r.sizeWords) > bytes.size()) {
            f.error = "record size out of range at byte " + std::to_string(at);
            return f;
        }
        for (std::size_t i = 3; i < r.sizeWords; ++i) r.params.push_back(word(at + 2 * i));
        at += 2 * static_cast<std::size_t>(r.sizeWords);
        f.records.push_back(r);
        if (r.function == 0) break;
    }
    if (f.records.empty() || f.records.back().function != 0)
        f.error = "no EOF record";
    else if (at != bytes.size())
        f.error = "bytes after the EOF record";
    return f;
}

}  // namespace wmftest
