/*
 * Builds a metafile in memory. Chained calls append finished records to one byte buffer in the
 * order they are made, and Bytes() puts the headers in front, since the total size is known only
 * then. Parameters pass through as 16-bit words and are split into bytes, low byte first, at a
 * single place. Nothing is validated and no end record is added, so a test can build broken files
 * as easily as good ones.
 */
#pragma once
// A tiny writer of metafile bytes for the tests: records are lists of 16-bit
// parameter words, exactly as they appear in a file.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform::testing_wmf {

using Words = std::vector<std::uint16_t>;

// Low word first: 0x00123456 becomes 0x3456, 0x0012.
inline Words ColorWords(Color c) {
    return {static_cast<std::uint16_t>(c & 0xFFFF), static_cast<std::uint16_t>(c >> 16)};
}

// Bytes of a text, padded to whole words.
inline Words TextWords(std::string_view bytes) {
    Words words;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // The casts keep bytes from 0x80 up from being sign-extended into the other half of the
        // word. "ABC" gives 0x4241, 0x0043.
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        words.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    return words;
}

inline Words Join(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Negative values wrap to two's complement, so -1 is written as 0xFFFF.
inline std::uint16_t W(int v) {
    return static_cast<std::uint16_t>(v);
}

class WmfWriter {
  public:
    // The slot count only goes into the header; it is not compared with the objects the records
    // create.
    explicit WmfWriter(int objectSlots = 8) : objectSlots_(objectSlots) {}

    // Only stores the values, so it may be called at any point in the chain; a second call
    // replaces the first.
    WmfWriter& Placeable(int left, int top, int right, int bottom, int unitsPerInch) {
        placeable_ = {W(left), W(top), W(right), W(bottom), W(unitsPerInch)};
        return *this;
    }
    // The size counts words and includes the three of the record head, so a rectangle with four
    // parameters has size 7.
    WmfWriter& Record(std::uint16_t function, const Words& params) {
        const std::uint32_t size = static_cast<std::uint32_t>(3 + params.size());
        Put(body_, W(size & 0xFFFF));
        Put(body_, W(size >> 16));
        Put(body_, function);
        for (std::uint16_t p : params) Put(body_, p);
        return *this;
    }
    // A record whose size field says something else than its length.
    WmfWriter& RawRecord(std::uint32_t sizeWords, std::uint16_t function, const Words& params) {
        Put(body_, W(sizeWords & 0xFFFF));
        Put(body_, W(sizeWords >> 16));
        Put(body_, function);
        for (std::uint16_t p : params) Put(body_, p);
        return *this;
    }

    // Common records, parameters in the file's order.
    WmfWriter& WindowOrg(int x, int y) { return Record(0x020B, {W(y), W(x)}); }
    // The file stores vertical before horizontal, the reverse of the arguments here.
    WmfWriter& WindowExt(int cx, int cy) { return Record(0x020C, {W(cy), W(cx)}); }
    WmfWriter& MapMode(int mode) { return Record(0x0103, {W(mode)}); }
    WmfWriter& Pen(int style, int width, Color c) {
        return Record(0x02FA, Join({{W(style), W(width), 0}, ColorWords(c)}));
    }
    WmfWriter& Brush(int style, Color c) {
        return Record(0x02FC, Join({{W(style)}, ColorWords(c), {0}}));
    }
    WmfWriter& FontRecord(int height, int weight, std::string_view face) {
        // The terminating zero is part of the face name: "Arial" takes six bytes, three words,
        // which makes a record of 15 words.
        std::string faceBytes(face);
        faceBytes.push_back('\0');
        return Record(0x02FB,
                      Join({{W(height), 0, 0, 0, W(weight), 0, 0, 0, 0}, TextWords(faceBytes)}));
    }
    WmfWriter& Select(int index) { return Record(0x012D, {W(index)}); }
    WmfWriter& Delete(int index) { return Record(0x01F0, {W(index)}); }
    WmfWriter& Rectangle(int l, int t, int r, int b) {
        return Record(0x041B, {W(b), W(r), W(t), W(l)});
    }
    WmfWriter& TextOut(int x, int y, std::string_view cp1252) {
        // The length is in bytes and is needed because the padding hides it: "abc" is stored as 3
        // followed by two words.
        return Record(
            0x0521, Join({{W(static_cast<int>(cp1252.size()))}, TextWords(cp1252), {W(y), W(x)}}));
    }
    WmfWriter& Eof() { return Record(0x0000, {}); }

    // Leaves the writer unchanged, so more records can be added and the bytes taken again.
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        if (placeable_) {
            Put(out, 0xCDD7);
            Put(out, 0x9AC6);
            Put(out, 0);
            for (std::uint16_t v : *placeable_) Put(out, v);
            Put(out, 0);
            Put(out, 0);
            Put(out, 0);  // checksum, not checked
        }
        // Nine header words plus the body, which always has an even number of bytes. The placeable
        // header is not counted; a file holding only the end record has 12 words.
        const std::uint32_t total = static_cast<std::uint32_t>(9 + body_.size() / 2);
        for (std::uint16_t v : {W(1), W(9), W(0x0300), W(total & 0xFFFF), W(total >> 16),
                                W(objectSlots_), W(0), W(0), W(0)}) {
            Put(out, v);
        }
        out.insert(out.end(), body_.begin(), body_.end());
        return out;
    }

  private:
    static void Put(std::vector<std::uint8_t>& out, std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }

    int objectSlots_;
    std::optional<Words> placeable_;
    std::vector<std::uint8_t> body_;
};

}  // namespace platform::testing_wmf
