// The map of the clock dialog: the contiguous USA with simplified state
// borders, the neighbouring countries and the Great Lakes, and a dot at each
// of the nine venues.
//
// The clock places its labels where they do not overlap, not exactly where the
// cities are, so the map is bent to fit them: a conic projection, fitted to
// the dots by least squares, plus a smooth correction that is zero far from
// the venues and exact at them.

#include "tools/wmfgen/map.h"

#include <cmath>
#include <span>

#include "tools/wmfgen/pictures.h"

namespace wmfgen::usamap {

namespace {

constexpr int kUnitsPerInch = 96;
// Venues() keeps an empty entry at index 0, so loops over it run from 1 to kVenues, while the
// arrays inside Projection hold the same venues from 0 to kVenues - 1.
constexpr int kVenues = 9;

// Longitude comes first here, as in the outline tables, but Conic, Fitted and Project take the
// latitude first. Both are plain doubles, so a swapped pair compiles and puts the point elsewhere.
struct LonLat {
    double lon;
    double lat;
};

// Lambert conformal conic, standard parallels 33° and 45°, centred on 96° W, 39° N.
P Conic(double lat, double lon) {
    // West longitudes are negative throughout. Angles are turned into radians here, and the result
    // is in units of the sphere's radius with y growing northwards; Fitted brings it to map units
    // and turns y over.
    const double lat1 = Rad(33), lat2 = Rad(45), lat0 = Rad(39), lon0 = Rad(-96);
    // Grows with the latitude and is zero at the South Pole, where the division for rho below
    // would fail. The latitudes in the tables stay far from both poles.
    auto t = [](double phi) { return std::tan(kPi / 4 + phi / 2); };
    // The cone constant, about 0.63 for these two parallels: a step of 10° in longitude turns the
    // meridian by about 6.3° on the paper.
    const double n = std::log(std::cos(lat1) / std::cos(lat2)) / std::log(t(lat2) / t(lat1));
    const double f = std::cos(lat1) * std::pow(t(lat1), n) / n;
    // The distances of the point and of the centre parallel from the cone's tip. Taking rho0 as
    // the origin puts 39° N, 96° W at (0, 0).
    const double rho = f / std::pow(t(Rad(lat)), n), rho0 = f / std::pow(t(lat0), n);
    const double theta = n * (Rad(lon) - lon0);
    return {rho * std::sin(theta), rho0 - rho * std::cos(theta)};
}

// Solves the n × n system a·x = b in place (Gaussian elimination with pivoting).
template <std::size_t N>
std::array<double, N> Solve(std::array<std::array<double, N>, N> a, std::array<double, N> b) {
    // Each pass clears column i in all the other rows, above and below, so the matrix ends up
    // diagonal and needs no back substitution. The matrix must be regular: a pivot of zero is not
    // tested for and would be divided by. Both arguments are copies, so the caller's arrays stay
    // as they were.
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t pivot = i;
        // The search starts below row i because the rows above have already served as pivots.
        // Taking the largest entry keeps rounding errors small and avoids a zero on the diagonal
        // where another row can help.
        for (std::size_t r = i + 1; r < N; ++r)
            if (std::abs(a[r][i]) > std::abs(a[pivot][i])) pivot = r;
        std::swap(a[i], a[pivot]);
        // The right-hand side has to move with its row, or the equations would be paired with the
        // wrong values.
        std::swap(b[i], b[pivot]);
        for (std::size_t r = 0; r < N; ++r) {
            if (r == i) continue;
            // The factor is taken before the inner loop, which overwrites a[r][i] with zero in its
            // first step. Columns left of i can be skipped, as the pivot row is already zero
            // there.
            double k = a[r][i] / a[i][i];
            for (std::size_t c = i; c < N; ++c) a[r][c] -= k * a[i][c];
            b[r] -= k * b[i];
        }
    }
    std::array<double, N> x{};
    for (std::size_t i = 0; i < N; ++i) x[i] = b[i] / a[i][i];
    return x;
}

// The projection: a similarity (scale, turn, shift; y downwards) of the
// conic, and Gaussian bumps at the venues that carry each one onto its dot.
class Projection {
  public:
    // The order matters: the similarity is solved first, because Fitted reads it, and the fitted
    // venue positions are then needed to set up the bumps.
    Projection() {
        const auto& v = Venues();
        // Least squares for x' = a·x − b·y + c, y' = −b·x − a·y + d.
        std::array<std::array<double, 4>, 4> m{};
        std::array<double, 4> r{};
        // Adds one equation, row · (a, b, c, d) = value, to the normal equations: m collects the
        // products of the coefficients and r those with the value. Two equations for each of nine
        // venues make 18 for four unknowns, so they can be met only approximately, and solving m
        // and r gives the least sum of squared errors.
        auto add = [&](std::array<double, 4> row, double value) {
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) m[i][j] += row[i] * row[j];
                r[i] += row[i] * value;
            }
        };
        for (int i = 1; i <= kVenues; ++i) {
            P q = Conic(v[i].lat, v[i].lon);
            // The two rows are the coefficients of a, b, c and d in the formulas above. Because x'
            // and y' share a and b, the scale is the same in both directions and the map is not
            // sheared; the signs in the second row turn y downwards.
            add({q.x, -q.y, 1, 0}, v[i].dot.x);
            add({-q.y, -q.x, 0, 1}, v[i].dot.y);
        }
        similarity_ = Solve(m, r);

        std::array<std::array<double, kVenues>, kVenues> phi{};
        std::array<double, kVenues> dx{}, dy{};
        for (int i = 0; i < kVenues; ++i) {
            // Venue i + 1 goes into slot i. What the similarity misses there, dot minus fitted
            // position, is what the bumps must add.
            at_[i] = Fitted(v[i + 1].lat, v[i + 1].lon);
            dx[i] = v[i + 1].dot.x - at_[i].x;
            dy[i] = v[i + 1].dot.y - at_[i].y;
        }
        // The bumps overlap, so the misses can't serve as weights directly: two points 20 units
        // apart still feel exp(-400/1024), about 0.68, of each other's bump. Solving this
        // symmetric matrix, with ones on its diagonal, finds weights whose sum gives the right
        // shift at each venue. Two venues with the same fitted position would give equal rows and
        // no solution.
        for (int i = 0; i < kVenues; ++i)
            for (int j = 0; j < kVenues; ++j) phi[i][j] = Bump(at_[i], at_[j]);
        // One matrix serves both axes, since Solve works on its own copy of phi.
        weightX_ = Solve(phi, dx);
        weightY_ = Solve(phi, dy);
    }

    // Maps a place to map units. The bumps are measured from the fitted point q, not from the
    // partly shifted out, because the weights were solved for distances between fitted points;
    // otherwise the venues would miss their dots.
    P operator()(double lat, double lon) const {
        P q = Fitted(lat, lon);
        P out = q;
        for (int i = 0; i < kVenues; ++i) {
            double b = Bump(q, at_[i]);
            out.x += weightX_[i] * b;
            out.y += weightY_[i] * b;
        }
        return out;
    }

  private:
    // Falls smoothly with distance: 1 at the same point, about 0.37 at 32 units, 0.02 at 64 and
    // 0.0001 at 96. A larger reach spreads the bending wider but makes the bumps more alike and
    // the system for the weights harder to solve accurately.
    static double Bump(P a, P b) {
        const double reach = 32;  // map units; about the distance Chicago–Detroit
        double d2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        return std::exp(-d2 / (reach * reach));
    }
    // Usable only once similarity_ has been solved; while it is still all zeros, every place would
    // land on (0, 0).
    P Fitted(double lat, double lon) const {
        P q = Conic(lat, lon);
        const auto& s = similarity_;
        return {s[0] * q.x - s[1] * q.y + s[2], -s[1] * q.x - s[0] * q.y + s[3]};
    }

    // Holds a, b, c and d, in that order.
    std::array<double, 4> similarity_{};
    // Where the similarity alone puts each venue, before the correction; these are the centres of
    // the bumps.
    std::array<P, kVenues> at_{};
    std::array<double, kVenues> weightX_{}, weightY_{};
};

// --- outlines, (longitude, latitude) -----------------------------------------

constexpr LonLat kPacificCoast[] = {
    {-124.7, 48.4}, {-124.1, 46.9}, {-124.0, 46.25}, {-123.9, 45.5},  {-124.1, 44.0},
    {-124.5, 42.8}, {-124.2, 41.9}, {-124.4, 40.4},  {-123.8, 39.5},  {-123.0, 38.3},
    {-122.5, 37.8}, {-122.4, 37.2}, {-121.9, 36.6},  {-121.3, 35.7},  {-120.6, 34.9},
    {-120.5, 34.5}, {-119.3, 34.3}, {-118.5, 34.0},  {-118.2, 33.75}, {-117.3, 33.0},
    {-117.1, 32.5},
};
// Runs from west to east, from the last point of kPacificCoast to the first of kGulfAndAtlantic.
// It is part of both the land and the Mexican outline, so a change moves both and leaves no gap
// between them.
constexpr LonLat kMexicoBorder[] = {
    {-117.1, 32.5}, {-114.7, 32.7}, {-111.0, 31.3}, {-108.2, 31.3}, {-108.2, 31.8},
    {-106.5, 31.8}, {-104.5, 29.6}, {-103.1, 29.0}, {-102.4, 29.8}, {-101.0, 29.7},
    {-100.3, 28.6}, {-99.5, 27.5},  {-98.2, 26.1},  {-97.2, 25.95},
};
// Its last point is the first of kCanadaBorder. Keep both ends equal to their neighbours' when
// editing, since the land outline is these lists strung together.
constexpr LonLat kGulfAndAtlantic[] = {
    {-97.2, 25.95}, {-97.3, 26.6},  {-97.4, 27.8},  {-96.5, 28.4}, {-95.0, 29.2},   {-94.0, 29.7},
    {-93.3, 29.8},  {-92.0, 29.6},  {-91.0, 29.2},  {-90.2, 29.1}, {-89.4, 29.0},   {-89.7, 29.6},
    {-89.6, 30.2},  {-88.5, 30.4},  {-87.5, 30.3},  {-86.5, 30.4}, {-85.4, 29.7},   {-84.3, 30.0},
    {-83.4, 29.3},  {-82.7, 28.0},  {-82.0, 26.5},  {-81.2, 25.5}, {-80.4, 25.2},   {-80.1, 26.0},
    {-80.0, 27.0},  {-80.6, 28.4},  {-81.3, 29.9},  {-81.4, 30.7}, {-81.2, 31.5},   {-80.8, 32.1},
    {-79.9, 32.8},  {-79.0, 33.5},  {-78.0, 33.9},  {-77.0, 34.6}, {-76.5, 34.7},   {-75.5, 35.2},
    {-75.8, 36.5},  {-76.0, 37.0},  {-76.3, 37.0},  {-76.4, 38.0}, {-76.5, 38.9},   {-76.1, 39.5},
    {-76.0, 38.5},  {-75.95, 37.6}, {-76.0, 37.15}, {-75.6, 37.5}, {-75.3, 38.0},   {-75.05, 38.5},
    {-75.1, 38.8},  {-75.4, 39.3},  {-75.55, 39.6}, {-75.2, 39.3}, {-74.95, 38.95}, {-74.3, 39.5},
    {-74.0, 40.1},  {-74.0, 40.45}, {-74.0, 40.6},  {-73.5, 40.6}, {-71.9, 41.05},  {-72.3, 41.25},
    {-71.8, 41.3},  {-71.4, 41.45}, {-71.0, 41.5},  {-70.6, 41.5}, {-70.0, 41.6},   {-69.95, 41.8},
    {-70.0, 42.05}, {-70.2, 42.05}, {-70.5, 41.8},  {-70.6, 42.0}, {-71.0, 42.3},   {-70.8, 42.7},
    {-70.6, 43.1},  {-70.2, 43.6},  {-69.5, 43.9},  {-68.8, 44.3}, {-68.0, 44.4},   {-67.0, 44.8},
    {-66.95, 44.9},
};
// Through the middle of the lakes, which are drawn over the land afterwards.
constexpr LonLat kCanadaBorder[] = {
    {-66.95, 44.9}, {-67.8, 45.7},  {-67.8, 47.1},  {-68.3, 47.35},  {-69.2, 47.45}, {-70.0, 46.7},
    {-70.3, 45.9},  {-71.5, 45.0},  {-74.7, 45.0},  {-75.8, 44.4},   {-76.4, 44.1},  {-76.6, 43.6},
    {-79.2, 43.45}, {-78.9, 42.9},  {-80.5, 42.4},  {-82.5, 41.8},   {-83.1, 42.05}, {-83.0, 42.35},
    {-82.5, 42.6},  {-82.4, 43.0},  {-82.1, 43.6},  {-82.4, 45.3},   {-83.5, 45.9},  {-84.1, 46.2},
    {-84.5, 46.45}, {-84.8, 46.9},  {-86.0, 47.3},  {-88.4, 48.3},   {-89.6, 48.0},  {-90.8, 48.2},
    {-92.0, 48.35}, {-93.0, 48.6},  {-94.6, 48.7},  {-95.15, 49.38}, {-95.15, 49.0}, {-100.0, 49.0},
    {-105.0, 49.0}, {-110.0, 49.0}, {-115.0, 49.0}, {-120.0, 49.0},  {-123.3, 49.0}, {-123.2, 48.7},
    {-123.1, 48.3}, {-123.5, 48.2}, {-124.7, 48.4},
};
// Beyond the borders: enough of Canada and Mexico to fill the map's edges.
constexpr LonLat kCanadaBeyond[] = {
    {-127, 48.5}, {-130, 56}, {-60, 56}, {-60, 47}, {-64, 45.3},
};
// Goes on from the eastern end of kMexicoBorder: down the Gulf coast, up the Pacific side and
// around Baja California, leaving the gulf between open. The polygon's closing edge leads back to
// the border's western end.
constexpr LonLat kMexicoBeyond[] = {
    {-97.4, 25.0},  {-97.7, 24.0},  {-97.8, 22.5},  {-97.3, 21.0},  {-96.0, 19.0},  {-96.0, 15.0},
    {-105.0, 15.0}, {-105.7, 22.5}, {-108.0, 25.5}, {-111.0, 28.0}, {-112.8, 30.5}, {-114.8, 31.7},
    {-114.3, 30.0}, {-112.5, 27.0}, {-110.3, 24.0}, {-109.5, 23.0}, {-110.0, 22.9}, {-112.0, 24.7},
    {-114.0, 27.5}, {-115.0, 29.5}, {-116.3, 31.5},
};
// The lakes are rings whose first point is not repeated at the end; the polygon closes them. That
// closing edge does not go through AddLine's subdivision, so the two ends should lie close
// together.
constexpr LonLat kSuperior[] = {
    {-92.1, 46.7},  {-90.5, 46.6}, {-89.0, 46.9}, {-87.5, 46.5}, {-86.5, 46.4},
    {-85.0, 46.75}, {-84.6, 46.5}, {-85.0, 47.9}, {-86.5, 48.7}, {-88.3, 48.8},
    {-89.3, 48.4},  {-90.0, 47.9}, {-91.5, 47.2},
};
constexpr LonLat kMichigan[] = {
    {-87.8, 42.0}, {-87.5, 41.65}, {-86.5, 42.2}, {-86.2, 43.0}, {-86.5, 44.0}, {-86.0, 45.0},
    {-85.0, 45.8}, {-86.0, 45.9},  {-87.0, 45.7}, {-87.6, 44.8}, {-87.8, 44.0}, {-87.9, 43.0},
};
constexpr LonLat kHuron[] = {
    {-84.7, 45.85}, {-83.5, 45.3}, {-83.3, 44.5}, {-83.9, 43.9}, {-82.6, 43.95},
    {-82.4, 43.0},  {-81.7, 43.3}, {-81.7, 44.5}, {-80.0, 44.5}, {-80.5, 45.8},
    {-81.5, 46.0},  {-83.0, 46.1}, {-84.0, 46.0},
};
constexpr LonLat kErie[] = {
    {-83.4, 41.7}, {-82.5, 41.4}, {-81.6, 41.5}, {-80.1, 42.1}, {-78.9, 42.9},
    {-79.8, 42.8}, {-81.0, 42.6}, {-82.5, 42.0}, {-83.1, 42.0},
};
constexpr LonLat kOntario[] = {
    {-79.8, 43.3}, {-79.0, 43.3}, {-77.5, 43.25}, {-76.3, 43.5},
    {-76.5, 44.2}, {-77.5, 44.0}, {-79.4, 43.65},
};

// State borders, simplified; each runs from one edge of the land to another.
constexpr LonLat kWaOr[] = {
    {-124.0, 46.25}, {-122.9, 46.1}, {-121.2, 45.6}, {-119.0, 45.9}, {-116.9, 46.0}};
constexpr LonLat kWaId[] = {{-117.04, 46.0}, {-117.04, 49.0}};
constexpr LonLat kOrCaNv[] = {{-124.2, 42.0}, {-117.0, 42.0}};
constexpr LonLat kOrId[] = {{-117.0, 42.0}, {-117.0, 44.3}, {-116.5, 45.5}, {-116.9, 46.0}};
// Starts on the line of kOrCaNv and ends at 35° N, 114.6° W, the point where kCaAz begins and
// kNvUtAz ends. Shared points like this one have to be changed in each of the lists.
constexpr LonLat kCaNv[] = {{-120.0, 42.0}, {-120.0, 39.0}, {-114.6, 35.0}};
constexpr LonLat kCaAz[] = {{-114.6, 35.0}, {-114.6, 34.3}, {-114.5, 33.0}, {-114.7, 32.7}};
constexpr LonLat kNvUtAz[] = {{-114.05, 42.0}, {-114.05, 36.2}, {-114.6, 36.0}, {-114.6, 35.0}};
constexpr LonLat kIdMt[] = {{-116.05, 49.0}, {-116.05, 47.9}, {-114.3, 46.6},
                            {-113.8, 45.6},  {-112.8, 44.4},  {-111.05, 44.5}};
constexpr LonLat kNorth42[] = {{-117.0, 42.0}, {-111.05, 42.0}};
constexpr LonLat kIdWyUt[] = {{-111.05, 41.0}, {-111.05, 45.0}};
constexpr LonLat kMtWy[] = {{-111.05, 45.0}, {-104.05, 45.0}};
constexpr LonLat kMeridian104[] = {{-104.05, 49.0}, {-104.05, 41.0}};
constexpr LonLat kParallel37[] = {{-114.05, 37.0}, {-94.62, 37.0}};
constexpr LonLat kMeridian109[] = {{-109.05, 41.0}, {-109.05, 31.33}};
// Follows 41° N only as far as 102.05° W, then drops to 40° N and runs east to a point of
// kMissouriRiver.
constexpr LonLat kParallel41[] = {{-111.05, 41.0}, {-102.05, 41.0}, {-102.05, 40.0}, {-95.3, 40.0}};
constexpr LonLat kMeridian102[] = {{-102.05, 41.0}, {-102.05, 37.0}};
constexpr LonLat kNmTx[] = {
    {-106.6, 32.0}, {-103.05, 32.0}, {-103.05, 36.5}, {-100.0, 36.5}, {-100.0, 34.56}};
constexpr LonLat kRedRiver[] = {{-100.0, 34.56}, {-97.0, 33.8}, {-94.5, 33.6}, {-94.05, 33.55}};
constexpr LonLat kNdSd[] = {{-104.05, 45.94}, {-96.56, 45.94}};
constexpr LonLat kSdNe[] = {{-104.05, 43.0}, {-98.5, 43.0}, {-96.5, 42.5}};
constexpr LonLat kRedRiverNorth[] = {
    {-97.2, 49.0}, {-96.56, 45.94}, {-96.45, 45.3}, {-96.45, 43.5}};
constexpr LonLat kMnIa[] = {{-96.45, 43.5}, {-91.2, 43.5}};
constexpr LonLat kMissouriRiver[] = {
    {-96.5, 42.5}, {-96.0, 41.3}, {-95.8, 40.6}, {-95.3, 40.0}, {-94.6, 39.1}};
constexpr LonLat kKsMoOk[] = {{-94.6, 39.1}, {-94.62, 37.0}, {-94.45, 35.4}, {-94.5, 33.6}};
constexpr LonLat kTxLa[] = {{-94.05, 33.55}, {-94.05, 32.0}, {-93.7, 31.0}, {-93.8, 29.75}};
constexpr LonLat kArLa[] = {{-94.05, 33.0}, {-91.2, 33.0}};
constexpr LonLat kIaMo[] = {{-95.77, 40.6}, {-91.4, 40.6}};
constexpr LonLat kMoAr[] = {{-94.62, 36.5}, {-90.1, 36.5}};
// Leaves the river at 31° N, turns east along that parallel and then goes down to a point of the
// Gulf coast.
constexpr LonLat kMississippi[] = {{-91.2, 43.5}, {-91.1, 42.5}, {-90.6, 41.5}, {-91.4, 40.4},
                                   {-90.2, 38.8}, {-89.5, 37.0}, {-89.6, 36.5}, {-90.1, 35.0},
                                   {-91.1, 33.0}, {-91.6, 31.0}, {-89.7, 31.0}, {-89.6, 30.2}};
constexpr LonLat kOhioRiver[] = {{-89.1, 37.0}, {-88.1, 37.5}, {-86.6, 37.9}, {-85.0, 38.7},
                                 {-84.8, 39.1}, {-82.6, 38.4}, {-80.7, 39.7}, {-80.52, 40.64}};
constexpr LonLat kIlIn[] = {{-87.53, 41.76}, {-87.53, 39.0}, {-87.9, 38.0}, {-88.05, 37.8}};
constexpr LonLat kInOh[] = {{-84.82, 41.7}, {-84.82, 39.1}};
constexpr LonLat kMichiganSouth[] = {{-87.2, 41.76}, {-83.45, 41.73}};
constexpr LonLat kWiIl[] = {{-90.6, 42.5}, {-87.8, 42.5}};
constexpr LonLat kWiMn[] = {{-92.3, 46.66}, {-92.8, 45.6}, {-92.0, 44.8}, {-91.2, 43.5}};
constexpr LonLat kWiMi[] = {{-90.4, 46.6}, {-88.0, 45.8}, {-87.6, 45.1}};
// The western end lies inside Lake Erie: at 80.52° W the shore in kErie is near 41.93° N. The lake
// is painted later and hides the overlap.
constexpr LonLat kPennsylvania[] = {{-80.52, 42.0}, {-75.35, 42.0}};
constexpr LonLat kMasonDixon[] = {
    {-80.52, 40.64}, {-80.52, 39.72}, {-75.8, 39.72}, {-75.7, 38.45}, {-75.05, 38.45}};
constexpr LonLat kTennesseeNorth[] = {{-89.5, 36.5}, {-81.65, 36.6}};
// Meets kTennesseeNorth, kNcVa and kKyVa at 36.6° N, 81.65° W.
constexpr LonLat kTennesseeSouth[] = {{-90.3, 35.0}, {-84.3, 35.0}, {-83.0, 35.8}, {-81.65, 36.6}};
constexpr LonLat kNcVa[] = {{-81.65, 36.6}, {-75.9, 36.55}};
constexpr LonLat kNcSc[] = {{-83.1, 35.0}, {-80.8, 35.1}, {-79.7, 34.8}, {-78.5, 33.85}};
constexpr LonLat kGaSc[] = {{-83.1, 35.0}, {-82.2, 33.6}, {-81.1, 32.05}};
constexpr LonLat kGaAl[] = {{-85.6, 35.0}, {-85.1, 32.3}, {-85.0, 31.0}};
constexpr LonLat kFlorida[] = {
    {-87.6, 31.0}, {-85.0, 31.0}, {-84.9, 30.7}, {-82.0, 30.6}, {-81.5, 30.7}};
constexpr LonLat kAlMs[] = {{-88.2, 35.0}, {-88.4, 31.9}, {-88.4, 30.4}};
constexpr LonLat kKyVa[] = {{-82.6, 38.4}, {-82.0, 37.5}, {-81.65, 36.6}};
constexpr LonLat kNyNewEngland[] = {{-73.35, 45.0}, {-73.25, 42.7}, {-73.5, 42.05}, {-73.65, 41.0}};
constexpr LonLat kVtNh[] = {{-71.5, 45.0}, {-72.5, 43.5}, {-72.45, 42.73}};
constexpr LonLat kMassNorth[] = {{-73.26, 42.73}, {-71.0, 42.7}};
constexpr LonLat kNhMe[] = {{-71.08, 45.3}, {-70.97, 43.1}};
constexpr LonLat kMassSouth[] = {{-73.5, 42.03}, {-71.4, 42.03}, {-71.4, 41.45}};
constexpr LonLat kRiCt[] = {{-71.8, 42.03}, {-71.8, 41.3}};
constexpr LonLat kNyPaNj[] = {{-75.35, 42.0}, {-74.7, 41.35}, {-73.9, 41.0}};
constexpr LonLat kDelaware[] = {{-74.7, 41.35}, {-75.1, 40.6}, {-74.8, 40.2}, {-75.55, 39.6}};
constexpr LonLat kPotomac[] = {{-77.9, 39.5}, {-77.0, 38.9}, {-76.3, 38.0}};

// Map draws just the lines listed here, so a new border has to be added to this list too. Their
// order doesn't matter, as they share one colour.
constexpr std::span<const LonLat> kStateBorders[] = {
    kWaOr,         kWaId,        kOrCaNv,         kOrId,           kCaNv,          kCaAz,
    kNvUtAz,       kIdMt,        kNorth42,        kIdWyUt,         kMtWy,          kMeridian104,
    kParallel37,   kMeridian109, kParallel41,     kMeridian102,    kNmTx,          kRedRiver,
    kNdSd,         kSdNe,        kRedRiverNorth,  kMnIa,           kMissouriRiver, kKsMoOk,
    kTxLa,         kArLa,        kIaMo,           kMoAr,           kMississippi,   kOhioRiver,
    kIlIn,         kInOh,        kMichiganSouth,  kWiIl,           kWiMn,          kWiMi,
    kPennsylvania, kMasonDixon,  kTennesseeNorth, kTennesseeSouth, kNcVa,          kNcSc,
    kGaSc,         kGaAl,        kFlorida,        kAlMs,           kKyVa,          kNyNewEngland,
    kVtNh,         kMassNorth,   kNhMe,           kMassSouth,      kRiCt,          kNyPaNj,
    kDelaware,     kPotomac,
};

// Built on the first call and then kept, so the systems are solved once and not for every point.
// The constructor must not call Project, which would come back here while the object is still
// being built.
const Projection& TheProjection() {
    static const Projection projection;
    return projection;
}

// A line of the map, with long steps cut into pieces of at most one degree
// so that parallels bend as the projection bends them.
void AddLine(Path& out, std::span<const LonLat> points) {
    // Appends to out, so several lines can be strung into one path. Each segment writes its start
    // but not its end, which the next segment writes as its own start; the last point is added
    // separately.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        if (i + 1 == points.size()) {
            out.push_back(Project(a.lat, a.lon));
            break;
        }
        const auto& b = points[i + 1];
        // The larger of the two differences decides: kNorth42 spans 5.95° of longitude and gets 6
        // steps. The minimum of 1 keeps a point that is followed by an equal one from being
        // dropped.
        int steps = std::max(1, static_cast<int>(std::ceil(
                                    std::max(std::abs(b.lon - a.lon), std::abs(b.lat - a.lat)))));
        for (int s = 0; s < steps; ++s) {
            double t = double(s) / steps;
            out.push_back(Project(a.lat + (b.lat - a.lat) * t, a.lon + (b.lon - a.lon) * t));
        }
    }
}

// A closed outline, cut to the map: the dialog draws the map over its own
// controls' background, so nothing may reach past the map's edges.
Path Outline(std::initializer_list<std::span<const LonLat>> parts) {
    // The parts are joined in the order given, with no check that they meet; a gap becomes a
    // straight edge.
    Path out;
    for (auto part : parts) AddLine(out, part);
    // Clipping comes after joining and projecting, because it needs the whole ring and the
    // rectangle is in map units, not degrees.
    return ClipToRect(out, 0, 0, kWidth, kHeight);
}

// Later shapes cover earlier ones, so the order is neighbours, land, state borders, lakes and
// finally the dots.
Metafile Map() {
    Metafile f(kWidth, kHeight, kUnitsPerInch);
    Painter p(f);
    const Rgb neighbour{222, 222, 210}, land{255, 247, 214}, coast{110, 110, 110},
        border{196, 168, 128}, lake{0, 255, 255};

    // The sea is left undrawn: the dialog's own colour shows through.
    std::vector<LonLat> canadaBorderBack(std::rbegin(kCanadaBorder), std::rend(kCanadaBorder));
    p.Outline(coast);
    p.Fill(neighbour);
    p.Polygon(Outline({canadaBorderBack, kCanadaBeyond}));
    p.Polygon(Outline({kMexicoBorder, kMexicoBeyond}));
    p.Fill(land);
    // The four lists go once around the country, each starting at the point where the one before
    // ends, and the last returns to the first point of kPacificCoast.
    p.Polygon(Outline({kPacificCoast, kMexicoBorder, kGulfAndAtlantic, kCanadaBorder}));

    // Drawn after the land, whose fill would hide them, and before the lakes, which cover ends
    // that run into the water. These lines are not clipped as the outlines are, so a new one must
    // itself stay within the map.
    p.Outline(border);
    for (auto line : kStateBorders) {
        Path path;
        AddLine(path, line);
        p.Polyline(path);
    }
    p.Outline(coast);
    p.Fill(lake);
    for (std::span<const LonLat> water :
         {std::span<const LonLat>(kSuperior), std::span<const LonLat>(kMichigan),
          std::span<const LonLat>(kHuron), std::span<const LonLat>(kErie),
          std::span<const LonLat>(kOntario)})
        p.Polygon(Outline({water}));

    p.Outline(kBlack);
    p.Fill({220, 0, 0});
    const auto& venues = Venues();
    // The dots come straight from the table, not through Project; the correction in Projection is
    // what makes the land around them fit.
    for (int v = 1; v <= kVenues; ++v) p.Circle(venues[v].dot, 2.5);
    return f;
}

// Holds the function, not its result: the map is drawn when draw is called.
constexpr Picture kMaps[] = {{pictures::kVenueMap, Map}};

}  // namespace

// Index 0 is a filler, so venues count from 1. Besides placing the dots, the table feeds the
// projection: moving one dot or changing one coordinate refits the similarity and all the weights,
// and so shifts the whole map a little.
const std::array<VenuePlace, 10>& Venues() {
    // Each dot sits just left of its label, or just above it where the
    // labels crowd (Detroit) and just right of it where the city lies east of
    // its label (Chicago).
    static const std::array<VenuePlace, 10> venues = {{
        {},
        {34.16, -118.17, {30, 126}, {23, 100}},   // Los Angeles, Rose Bowl
        {37.40, -122.16, {14, 101}, {7, 75}},     // San Francisco, Stanford
        {42.65, -83.25, {166, 59}, {179, 26}},    // Detroit, Pontiac
        {41.86, -87.62, {109, 75}, {163, 50}},    // Chicago
        {42.09, -71.26, {244, 50}, {238, 24}},    // Boston, Foxboro
        {32.78, -96.76, {135, 135}, {129, 109}},  // Dallas
        {40.81, -74.07, {244, 70}, {238, 44}},    // New York, East Rutherford
        {28.54, -81.40, {227, 145}, {221, 119}},  // Orlando
        {38.89, -76.97, {239, 90}, {233, 64}},    // Washington
    }};
    return venues;
}

// Latitude first, in degrees. The result is in map units with y downwards and may lie outside the
// map's rectangle.
P Project(double lat, double lon) {
    return TheProjection()(lat, lon);
}

}  // namespace wmfgen::usamap

namespace wmfgen {
std::span<const Picture> MapPictures() {
    return usamap::kMaps;
}
}  // namespace wmfgen
