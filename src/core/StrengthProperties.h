// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Outline.h"
#include "SectionList.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a student needs beyond the moments of inertia: the polar moment, the radii of gyration,
// the extreme fibres and the section moduli, and the places where the components overlap. All
// in double, from the entries and the real outlines of the components.
namespace sorvelia::core {

// A rectangle with its sides parallel to the axes, cm: x0 < x1, y0 < y1.
struct OutlineRect
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct OutlineCircle
{
    double cx = 0, cy = 0, r = 0;
};

// The material (or, for a hole, the air) of one component as pieces that do not overlap each
// other, so that the common area of two components is the sum over their pieces: plates and
// circles as they are, a rolled profile as its real outline of segments and arcs (a closed,
// simple, counter-clockwise path).
struct ComponentOutline
{
    int component = 0; // its number in the component table
    bool hole = false;
    std::vector<OutlineRect> rects;
    std::vector<OutlineCircle> circles;
    std::vector<Outline> paths {};
    // Rectangles standing in for a rolled profile whose real outline is not found: the fibres
    // and overlaps take them, the plastic properties pass over the component.
    bool standIn = false;
};

// Exact common areas, cm².
double commonArea(const OutlineRect &a, const OutlineRect &b);
double commonArea(const OutlineRect &a, const OutlineCircle &c);
double commonArea(const OutlineCircle &a, const OutlineCircle &b);
// Of two simple counter-clockwise paths: the parts of each one's boundary inside the other,
// split where they cross, integrated exactly; a stretch both run along in the same sense counts
// once, one they run along in opposite senses (two faces that touch) not at all.
double commonArea(const Outline &a, const Outline &b);
double commonArea(const ComponentOutline &a, const ComponentOutline &b);
double outlineArea(const ComponentOutline &outline);

enum class OverlapKind {
    Components, // two solid components share material: it is counted twice
    HoleOutside, // a hole removes air as well as material
};

struct Overlap
{
    OverlapKind kind = OverlapKind::Components;
    int first = 0; // the first component, or the hole
    int second = 0; // the second component; 0 for a hole
    double area = 0.0; // the common area, or the hole's area outside the material
};

// Shares smaller than this part of the section's area are edges that touch, not overlaps.
inline constexpr double kOverlapTolerance = 1e-4;

// Every overlap of the outlines, in the order of their first component.
std::vector<Overlap> findOverlaps(const std::vector<ComponentOutline> &outlines,
                                  double sectionArea);

// The one warning a calculation shows for them, the first finding and how many more; empty when
// there is none. Its two beginnings:
inline constexpr const char *kOverlapMessageStart = "Atención: los componentes ";
inline constexpr const char *kHoleOutsideMessageStart = "Atención: el hueco ";
std::string overlapMessage(const std::vector<Overlap> &overlaps);

// The largest distances of the material on the two sides of an axis, cm.
struct FibrePair
{
    double positive = 0.0; // on the side the axis's normal points to
    double negative = 0.0;
    double largest() const { return positive > negative ? positive : negative; }
};

// The material of a section, the solids less the holes, made ready for its farthest points in
// any direction: the candidates (corners, crossings of the outlines near one another) are found
// once, and each direction tests only the farthest of them until one has material beside it.
struct PreparedOutlines;

class MaterialExtent
{
public:
    explicit MaterialExtent(const std::vector<ComponentOutline> &outlines);
    // The same with the outlines' paths made ready by the caller, who keeps them while this
    // lives.
    MaterialExtent(const std::vector<ComponentOutline> &outlines, const PreparedOutlines *ready);
    ~MaterialExtent();
    MaterialExtent(const MaterialExtent &) = delete;
    MaterialExtent &operator=(const MaterialExtent &) = delete;

    // The largest distances of the material on each side of the line through (xg, yg) whose
    // normal is (nx, ny), a unit vector; minus infinity on both sides without material.
    FibrePair fibresAbout(double xg, double yg, double nx, double ny);

private:
    struct Point
    {
        double x, y;
    };
    enum class Shape : unsigned char { Rect, Circle, Path };
    struct Piece
    {
        bool hole = false;
        bool circle = false;
        std::size_t at = 0; // in rects_, circles_ or paths_ by its shape
        Shape shape = Shape::Rect;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // its bounds
    };
    struct Scored
    {
        double d;
        std::size_t candidate; // below candidates_.size() a fixed one, then circles' extremes,
                               // then those of the paths' arcs
    };

    void findCandidates();
    bool materialBeside(Point p);

    std::vector<OutlineRect> rects_;
    std::vector<OutlineCircle> circles_;
    std::vector<Outline> paths_;
    std::vector<OutlineEdge> arcs_; // the paths' arcs, with holes only
    struct Prepared;
    std::vector<Prepared> prepared_; // per path, with holes only
    std::vector<std::size_t> freePaths_; // solid paths no hole comes near
    std::vector<Piece> pieces_;
    bool holes_ = false;
    double step_ = 0.0;
    std::vector<Point> candidates_; // corners and crossings, the same in every direction
    std::vector<signed char> beside_; // per fixed candidate: 0 not tested yet, 1 yes, -1 no
    std::vector<Point> touching_; // material that reaches a point without any beside it
    std::vector<Scored> scored_;
    std::vector<const Piece *> near_;
};

struct StrengthProperties
{
    double area = 0.0, xg = 0.0, yg = 0.0;
    double jx = 0.0, jy = 0.0, jxy = 0.0; // centroidal, cm⁴
    double j1 = 0.0, j2 = 0.0;
    double direction1 = 0.0; // radians from Xg to axis 1, counter-clockwise
    double jp = 0.0; // polar moment
    double ix = 0.0, iy = 0.0, i1 = 0.0, i2 = 0.0; // radii of gyration, cm
    double eSup = 0.0, eInf = 0.0, eIzq = 0.0, eDer = 0.0; // extreme fibres, cm
    double wxSup = 0.0, wxInf = 0.0, wyIzq = 0.0, wyDer = 0.0; // section moduli, cm³
    // From axis 1 (positive: towards axis 2's direction) and from axis 2 (positive: along axis 1).
    FibrePair e1, e2;
    double w1Positive = 0.0, w1Negative = 0.0, w2Positive = 0.0, w2Negative = 0.0;
    // The governing moduli, from the largest distance.
    double w1 = 0.0, w2 = 0.0;
    std::vector<Overlap> overlaps;
    // The outlines they were found from, when the caller keeps them for the rest of the same
    // calculation (the plastic properties), so that they are built once.
    std::shared_ptr<const std::vector<ComponentOutline>> outlines {};
};

// The properties of the entries 1 ... componentCount with their outlines; nothing for a section
// the calculation refuses (no components, an area that is not positive) or without material.
std::optional<StrengthProperties> strengthProperties(const SectionList &list,
                                                     const std::vector<ComponentOutline> &outlines);

// The area, centre of gravity and centroidal moments a section's properties start from.
struct CentroidalMoments
{
    double area = 0.0, xg = 0.0, yg = 0.0;
    double jx = 0.0, jy = 0.0, jxy = 0.0;
};
// The same from moments worked out elsewhere (in double from the typed inputs, for a report);
// nothing without a positive area or without material.
std::optional<StrengthProperties> strengthProperties(const CentroidalMoments &moments,
                                                     const std::vector<ComponentOutline> &outlines);

// The properties as the window, the data sheet and the report list them, one row each.
struct PropertyRow
{
    const char *name; // what the row holds, for the controls that show it
    const char *caption;
    const char *unit;
};
inline constexpr int kPropertyRows = 17;
const std::array<PropertyRow, kPropertyRows> &propertyRows();

// The values of a row: one, or the two sides of an axis when they differ beyond rounding.
std::vector<double> propertyValues(const StrengthProperties &p, int row);

// A row's values in the results panel's pattern, the two sides apart by " / ".
std::string propertyText(const StrengthProperties &p, int row);

} // namespace sorvelia::core
