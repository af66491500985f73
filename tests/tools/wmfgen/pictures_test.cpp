/*
 * Checks the generated metafiles from the list of names down to single coordinates. The names
 * drawn, the names declared and the flags the model asks for are compared as sets, and the files
 * in TW_APP_DIR must equal a fresh drawing byte for byte. CheckPlayable then replays the records
 * of each picture as a player would, and an external converter has to accept the files as well.
 * The last tests look at content: the proportions of flags, and the map of the USA with its venue
 * dots, labels and projection.
 */
#include "tools/wmfgen/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "model/tournament.h"
#include "tests/temp_dir.h"
#include "tests/tools/wmfgen/wmf_reading.h"
#include "tools/wmfgen/map.h"

namespace wmfgen {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so the caller tests for
// existence first.
std::vector<std::uint8_t> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A set swallows duplicates, so comparing with it does not notice a name that is listed twice.
std::set<std::string> Names(std::span<const Picture> pictures) {
    std::set<std::string> names;
    for (const auto& p : pictures) names.insert(std::string(p.fileName));
    return names;
}

TEST(Pictures, EveryNamedFileIsDrawnOnce) {
    std::set<std::string> drawn;
    for (const auto& p : AllPictures())
        EXPECT_TRUE(drawn.insert(std::string(p.fileName)).second) << "twice: " << p.fileName;
    std::set<std::string> named;
    for (const auto name : pictures::kAll)
        EXPECT_TRUE(named.insert(std::string(name)).second) << "named twice: " << name;
    EXPECT_EQ(drawn, named);
    // File names stay within eight and three characters.
    for (const auto& name : drawn) EXPECT_LE(name.size(), 12u) << name;
}

// The flags the model's team and time-zone place tables name are exactly the
// flags drawn, and each is in the program directory.
TEST(Pictures, TheModelsFlagsAreTheDrawnFlags) {
    const model::Tournament t;
    std::set<std::string> named;
    // Teams count from 1, places from 0 up to and including the last index. A flag shared by a
    // team and a place goes into the set once.
    for (int team = 1; team <= model::kTeamCount; ++team)
        named.insert(std::string(t.Schedule().TeamFlagFile(team)));
    for (int place = 0; place <= t.Schedule().LastPlaceIndex(); ++place) {
        // A place without a name is an empty entry and needs no flag.
        if (!t.Schedule().PlaceAt(place).name.empty())
            named.insert(std::string(t.Schedule().PlaceAt(place).flagFile));
    }
    EXPECT_EQ(named, Names(FlagPictures()));
    for (const auto& name : named) EXPECT_TRUE(fs::exists(fs::path(TW_APP_DIR) / name)) << name;
}

TEST(Pictures, BuildPutsEveryFileIntoTheProgramDirectory) {
    for (const auto& p : AllPictures()) {
        const fs::path path = fs::path(TW_APP_DIR) / p.fileName;
        ASSERT_TRUE(fs::exists(path)) << path;
        // This draws the picture again, so drawing has to give the same bytes each time; a file
        // left from an earlier build differs and is reported as stale.
        EXPECT_EQ(Load(path), p.draw().Bytes()) << "stale: " << path;
    }
}

// Replays the object table and checks every drawing coordinate against the
// picture's bounds: what a player would refuse or draw outside the picture.
void CheckPlayable(std::string_view name, const wmftest::File& f) {
    SCOPED_TRACE(std::string(name));
    // A failed ASSERT leaves only this function, so the calling loop still goes on to the next
    // picture.
    ASSERT_EQ(f.error, "");
    EXPECT_EQ(f.checksum, f.checksumComputed);
    EXPECT_EQ(f.left, 0);
    EXPECT_EQ(f.top, 0);
    EXPECT_GT(f.right, 0);
    EXPECT_GT(f.bottom, 0);

    // live[i] tells whether slot i of the object table holds an object. The vector never shrinks,
    // so its length is the number of slots a player needs: create three, delete slot 1, create
    // another, and the new one takes slot 1 while the peak stays 3.
    std::vector<bool> live;
    std::size_t peak = 0;
    // Sizes are in 16-bit words; the total starts with the nine words of the metafile header,
    // which is not among the records.
    std::uint32_t largest = 0, total = 9;
    // The right and bottom edges count as inside.
    auto inside = [&](int x, int y, const char* what) {
        EXPECT_TRUE(x >= f.left && x <= f.right && y >= f.top && y <= f.bottom)
            << what << " at " << x << "," << y;
    };
    for (const auto& r : f.records) {
        largest = std::max(largest, r.sizeWords);
        total += r.sizeWords;
        switch (static_cast<Record>(r.function)) {
            case Record::CreatePenIndirect:
            case Record::CreateBrushIndirect:
            case Record::CreateFontIndirect: {
                // A create record does not name its slot: the player takes the lowest free one,
                // and later records refer to the object by that index. The search has to follow
                // the same rule or the indices would drift apart.
                auto slot = std::find(live.begin(), live.end(), false);
                if (slot == live.end())
                    live.push_back(true);
                else
                    *slot = true;
                peak = std::max(peak, live.size());
                break;
            }
            case Record::SelectObject:
            case Record::DeleteObject: {
                std::size_t slot = r.params.at(0);
                // Catches an index that was never created as well as one already deleted.
                ASSERT_TRUE(slot < live.size() && live[slot]) << "object " << slot;
                if (static_cast<Record>(r.function) == Record::DeleteObject) live[slot] = false;
                break;
            }
            case Record::Polygon:
            case Record::Polyline: {
                // The point count comes first, then x and y for each point: three points make 7
                // words, with point i at 1 + 2 * i.
                std::size_t n = r.params.at(0);
                ASSERT_EQ(r.params.size(), 1 + 2 * n);
                for (std::size_t i = 0; i < n; ++i)
                    inside(r.Signed(1 + 2 * i), r.Signed(2 + 2 * i), "point");
                break;
            }
            case Record::PolyPolygon: {
                // The number of polygons comes first, then the point count of each, then all
                // points in one run. Polygons of 3 and 4 points make 1 + 2 + 14 = 17 words, and
                // the first x is at index 3.
                std::size_t polys = r.params.at(0), points = 0;
                for (std::size_t i = 0; i < polys; ++i) points += r.params.at(1 + i);
                ASSERT_EQ(r.params.size(), 1 + polys + 2 * points);
                for (std::size_t i = 0; i < points; ++i)
                    inside(r.Signed(1 + polys + 2 * i), r.Signed(2 + polys + 2 * i), "point");
                break;
            }
            case Record::Rectangle:
            case Record::Ellipse:
            case Record::RoundRect:
            case Record::Arc:
            case Record::Pie:
            case Record::Chord: {
                // The bounding rectangle is the last four words in every one of them.
                std::size_t k = r.params.size() - 4;
                // The words are stored in the order bottom, right, top, left, so y comes before x.
                // Counting from the end skips what some shapes put in front, such as the corner
                // size of RoundRect or the end points of Arc.
                inside(r.Signed(k + 3), r.Signed(k + 2), "corner");
                inside(r.Signed(k + 1), r.Signed(k), "corner");
                break;
            }
            case Record::TextOut: {
                std::size_t n = r.params.at(0);
                // The string fills whole words: 5 characters take 3 words, so y is at index 4 and
                // x at 5. Only the reference point is checked, not the extent of the text.
                std::size_t k = 1 + (n + 1) / 2;
                ASSERT_EQ(r.params.size(), k + 2);
                inside(r.Signed(k + 1), r.Signed(k), "text");
                break;
            }
            default:
                break;
        }
    }
    // The header must state the exact values, since a player sizes its object table and record
    // buffer by them.
    EXPECT_EQ(f.objects, peak);
    EXPECT_EQ(f.maxRecordWords, largest);
    EXPECT_EQ(f.sizeWords, total);
}

TEST(Pictures, EveryPictureIsWellFormed) {
    for (const auto& p : AllPictures()) {
        auto file = p.draw();
        ASSERT_TRUE(file.ok()) << p.fileName << ": " << file.error();
        CheckPlayable(p.fileName, wmftest::Read(file.Bytes()));
    }
}

// Run an independent player over every file in the program directory.
TEST(Pictures, LibwmfConvertsEveryFile) {
    const testsupport::TempDir out("tw-pictures");
    for (const auto named : pictures::kAll) {
        const std::string name(named);
        const fs::path svg = out / (name + ".svg"), err = out / (name + ".err");
        // The error output goes to a file of its own, because a converter may complain and still
        // return 0; any text in it fails the test below.
        const std::string command = std::string(TW_WMF2SVG) + " -o '" + svg.string() + "' '" +
                                    (fs::path(TW_APP_DIR) / name).string() + "' 2>'" +
                                    err.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
        EXPECT_GT(fs::file_size(svg), 300u) << name;
        std::ifstream errors(err);
        std::string text{std::istreambuf_iterator<char>(errors), {}};
        EXPECT_EQ(text, "") << name;
    }
}

TEST(Pictures, FlagsHaveTheirCountriesProportions) {
    struct Case {
        const char* file;
        int height, width;
    };
    const Case cases[] = {
        {"deutschl.wmf", 3, 5},  {"bulgarie.wmf", 3, 5}, {"usa.wmf", 10, 19},
        {"schweiz.wmf", 1, 1},   {"nigeria.wmf", 1, 2},  {"irland.wmf", 1, 2},
        {"belgien.wmf", 13, 15}, {"mexico.wmf", 4, 7},   {"norwegen.wmf", 8, 11},
        {"schweden.wmf", 5, 8},  {"grbritt.wmf", 1, 2},  {"kanada.wmf", 1, 2},
        {"brasilie.wmf", 7, 10}, {"italien.wmf", 2, 3},  {"korea.wmf", 2, 3},
        {"argentin.wmf", 9, 14}, {"australi.wmf", 1, 2}, {"kuwait.wmf", 1, 2},
        {"japan.wmf", 7, 10},
    };
    std::map<std::string, const Picture*> byName;
    // byName keeps pointers to these pictures, so all has to stay in scope until the last lookup.
    auto all = AllPictures();
    for (const auto& p : all) byName[std::string(p.fileName)] = &p;
    for (const auto& c : cases) {
        // Looked up with count first, as operator[] would insert a null pointer for an unknown
        // name and the next line would follow it.
        ASSERT_TRUE(byName.count(c.file)) << c.file;
        const auto f = wmftest::Read(byName[c.file]->draw().Bytes());
        // Multiplying crosswise compares the ratios exactly in integers: at 3 to 5, a picture 500
        // wide and 300 high gives 1500 on both sides.
        EXPECT_EQ(f.bottom * c.width, f.right * c.height) << c.file;
    }
}

// The clock dialog lays its venue labels over the map; each venue's dot must
// sit beside its own label and under none, and the map must put the city there.
TEST(UsaMap, VenuesLieBesideTheirLabels) {
    const auto& venues = usamap::Venues();
    const double dotRadius = 2.5;
    struct Box {
        double left, top, right, bottom;
    };
    auto labelBox = [&](int v) {
        // Labels are placed in dialog coordinates; subtracting the map's origin brings them into
        // those of the dots.
        P at = venues[v].labelInDialog - usamap::kOriginInDialog;
        double width = v == 9 ? 58 : 53;                  // "Washington, D.C." has the wider label
        return Box{at.x, at.y, at.x + width, at.y + 16};  // city and time label
    };
    // Distance from a point to the nearest edge of a box, 0 inside it. For a box from 10 to 63
    // across and 20 to 36 down, the point (6, 23) gives dx 4, dy 0 and a gap of 4, which lies
    // within the 2.5 to 5.5 allowed for a venue's own label.
    auto gap = [](P p, Box b) {
        double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
        double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
        return std::hypot(dx, dy);
    };
    for (int v = 1; v <= 9; ++v) {
        SCOPED_TRACE("venue " + std::to_string(v));
        const P dot = venues[v].dot;
        EXPECT_GE(dot.x - dotRadius, 0);
        EXPECT_LE(dot.y + dotRadius, usamap::kHeight);
        // The venue's own label is included, so the dot must keep clear of that one too.
        for (int other = 1; other <= 9; ++other)
            EXPECT_GE(gap(dot, labelBox(other)), dotRadius) << "under the label of " << other;
        EXPECT_LE(gap(dot, labelBox(v)), dotRadius + 3);
        // The dot's position is stored beside the latitude and longitude; this keeps the two in
        // step when either is edited.
        const P mapped = usamap::Project(venues[v].lat, venues[v].lon);
        EXPECT_NEAR(mapped.x, dot.x, 0.01);
        EXPECT_NEAR(mapped.y, dot.y, 0.01);
    }
}

TEST(UsaMap, CoastAndBordersStayInPlace) {
    // Far from the venues the bend must fade out: places keep their order.
    struct Case {
        const char* what;
        double lat, lon;
    };
    const Case westToEast[] = {{"Cape Mendocino", 40.4, -124.4}, {"Salt Lake City", 40.76, -111.9},
                               {"Denver", 39.74, -104.99},       {"Kansas City", 39.1, -94.58},
                               {"Indianapolis", 39.77, -86.16},  {"Pittsburgh", 40.44, -80.0},
                               {"Atlantic City", 39.36, -74.42}};
    // Starts below any possible x, so that the first place passes; after that each must lie
    // strictly east of the one before.
    double lastX = -1e9;
    for (const auto& c : westToEast) {
        P q = usamap::Project(c.lat, c.lon);
        EXPECT_GT(q.x, lastX) << c.what;
        EXPECT_GE(q.x, -5) << c.what;
        EXPECT_LE(q.x, usamap::kWidth + 5) << c.what;
        lastX = q.x;
    }
    const Case northToSouth[] = {{"Canadian border", 49.0, -100.0},
                                 {"Pierre", 44.37, -100.35},
                                 {"Dodge City", 37.75, -100.0},
                                 {"Del Rio", 29.36, -100.9}};
    double lastY = -1e9;
    for (const auto& c : northToSouth) {
        P q = usamap::Project(c.lat, c.lon);
        // y grows downwards, so going south must increase it.
        EXPECT_GT(q.y, lastY) << c.what;
        EXPECT_GE(q.y, -5) << c.what;
        EXPECT_LE(q.y, usamap::kHeight) << c.what;
        lastY = q.y;
    }
}

}  // namespace
}  // namespace wmfgen
