#pragma once
// Pictures in the Windows metafile format (flags, ball, globe, map, logo) and
// their player. Loading decodes and checks the whole file once: every record
// length, point count and object index is checked against the bytes, and
// decoding stops at the first record that does not hold up, keeping what came
// before. Playing then only walks trusted records onto a Canvas.
//
// The most important functions are Metafile::FromBytes and the two forms of
// PlayMetafile: into a target rectangle (the picture keeps its proportions and
// is centred), or into the mapping the caller has set up (isotropic mode with a
// viewport; the picture's own window origin and extent map into it).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace platform {

// Where a picture lies on its own logical plane; an extent may be negative
// when the picture's y (or x) axis runs the other way.
struct MetafileFrame {
    Point origin;
    Size extent;
    friend bool operator==(const MetafileFrame&, const MetafileFrame&) = default;
};

class Metafile {
  public:
    // Nothing when the bytes do not start with a metafile header. Records are
    // kept up to the end record or up to the first malformed one.
    static std::optional<Metafile> FromBytes(std::span<const std::uint8_t> bytes);
    // Nothing, silently, for a missing, unreadable or oversized file.
    static std::optional<Metafile> FromFile(const std::string& path);

    // The picture's frame: the bounding box of a placeable header, else its
    // window origin and extent, else the bounds of what it draws.
    std::optional<MetafileFrame> Frame() const;
    bool IsPlaceable() const;
    int UnitsPerInch() const;  // 0 without a placeable header
    // True when decoding reached the end record without a malformed record.
    bool IsComplete() const;
    // Number of records kept for playing.
    std::size_t RecordCount() const;

    struct Data;

  private:
    explicit Metafile(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    friend void PlayMetafile(Canvas& dc, const Metafile& picture);
    friend void PlayMetafile(Canvas& dc, const Metafile& picture, const Rect& target);

    std::shared_ptr<const Data> data_;
};

// Plays the picture into the mapping the canvas has: with MM_ISOTROPIC and a
// viewport set by the caller, the picture's window origin and extent (from its
// placeable header or its own records) map into that viewport, proportions
// kept. The canvas's state is left as it was.
void PlayMetafile(Canvas& dc, const Metafile& picture);

// Plays the picture into a rectangle given in the canvas's current logical
// coordinates: scaled to fit with its proportions kept and centred. The
// canvas's state is left as it was.
void PlayMetafile(Canvas& dc, const Metafile& picture, const Rect& target);

}  // namespace platform
