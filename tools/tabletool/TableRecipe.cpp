// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableRecipe.h"

#include "core/Numbers.h"

namespace sorvelia::tools {

namespace {

using catalogue::ProfileFamily;

// Holds the recipes that tell generateTable which CSV column fills which line of a table row, and
// which table rows the source rows may take. columns turns a list of names into fields in file
// order, so moving a name moves its value in the file. upnJb, attached to one UPN field, computes
// a value from other cells of the same row, read through number. makeRecipes puts the list
// together, and tableRecipes and tableRecipe give access to it.
std::vector<FieldSource> columns(std::initializer_list<const char *> names)
{
    std::vector<FieldSource> fields;
    for (const char *n : names)
        fields.push_back(FieldSource {n});
    return fields;
}

// An empty cell gives no value instead of zero, so a derivation can tell a missing figure from a
// real 0.
std::optional<double> number(const CsvTable &csv, std::size_t row, std::string_view name)
{
    const std::string_view text = csv.cell(row, csv.column(name));
    if (text.empty())
        return std::nullopt;
    return core::readNumber(text);
}

// Moment of a channel about the back of its web: Jb = Jy + A * e^2, e given in mm.
std::optional<double> upnJb(const CsvTable &csv, std::size_t row)
{
    // These three columns are also fields of the UPN recipe, so generateTable has already reported
    // a missing one before this runs.
    const auto jy = number(csv, row, "Jy_cm4");
    const auto a = number(csv, row, "A_cm2");
    const auto e = number(csv, row, "e_mm");
    if (!jy || !a || !e)
        return std::nullopt;
    // Jy and A are in cm units, so e must be too: with Jy = 30, A = 10 and e = 20 mm, eCm is 2 and
    // Jb is 30 + 10 * 4 = 70, where unconverted mm would give 4030.
    const double eCm = *e / 10.0;
    return *jy + *a * eCm * eCm;
}

std::vector<TableRecipe> makeRecipes()
{
    std::vector<TableRecipe> recipes;

    // The unnamed thirteenth field writes an empty line, which keeps Wy_cm3 in fourteenth place.
    TableRecipe upn {
        ProfileFamily::Upn,
        "upn.csv",
        "Perfiles UPN (DIN 1026-1): Nro, h, b, tw, tf [mm], A [cm2], peso [kg/m], "
        "e [mm], Jb, Jy, Jx [cm4], Wx [cm3], sin dato, Wy [cm3]",
        columns({"number_mm", "h_mm", "b_mm", "tw_mm", "tf_mm", "A_cm2", "mass_kg_per_m", "e_mm",
                 "Jb_cm4", "Jy_cm4", "Jx_cm4", "Wx_cm3", "", "Wy_cm3"}),
        {},
        {{"", 1, 16}},
        {}};
    // Index 8 is Jb_cm4, counting from 0 in the list above; a field added or removed before it
    // must change this index as well. The formula runs only for rows whose Jb_cm4 cell is empty.
    upn.fields[8].derive = upnJb;
    recipes.push_back(upn);

    recipes.push_back(
        {ProfileFamily::Ipn,
         "ipn.csv",
         "Perfiles IPN (DIN 1025-1): Nro, h, b, tw, tf [mm], A [cm2], peso [kg/m], "
         "Jy, Jx [cm4], Wy, Wx [cm3], r1, r2 [mm]",
         columns({"number_mm", "h_mm", "b_mm", "tw_mm", "tf_mm", "A_cm2", "mass_kg_per_m", "Jy_cm4",
                  "Jx_cm4", "Wy_cm3", "Wx_cm3", "r1_mm", "r2_mm"}),
         {},
         {{"", 1, 34}},
         {}});

    // 12 fields in 29 rows make the 348 values named in the trailer, so its wording must follow a
    // change to either number. It also states the length the file is filled to, which
    // generateTable takes from kWideFlangeReadChars.
    recipes.push_back(
        {ProfileFamily::WideFlange,
         "heb.csv",
         {},
         columns({"number_mm", "h_mm", "b_mm", "tw_mm", "tf_mm", "A_cm2", "mass_kg_per_m", "Jy_cm4",
                  "Jx_cm4", "Wy_cm3", "Wx_cm3", "r_mm"}),
         {},
         {{"", 1, 29}},
         {"Perfiles HEB (DIN 1025-2), sin linea de titulo: 12 valores por perfil, "
          "Nro, h, b, tw, tf [mm], A [cm2], peso [kg/m], Jy, Jx [cm4], Wy, Wx [cm3], "
          "r [mm].",
          "Las lineas que siguen a los 348 valores no se leen; el archivo se completa "
          "hasta 2106 caracteres."}});

    recipes.push_back(
        {ProfileFamily::EqualAngle,
         "angle_equal.csv",
         "Angulos de alas iguales (EN 10056-1): a, t, r1, r2 [mm], A [cm2], peso "
         "[kg/m], sup [m2/m], e, w, v1, v2 [cm], Jx, Wx, ix, Je, ie, Jn, Wn, in",
         columns({"a_mm", "t_mm", "r1_mm", "r2_mm", "A_cm2", "mass_kg_per_m", "surface_m2_per_m",
                  "e_cm", "w_cm", "v1_cm", "v2_cm", "Jx_cm4", "Wx_cm3", "ix_cm", "Jxi_cm4",
                  "ixi_cm", "Jeta_cm4", "Weta_cm3", "ieta_cm"}),
         {},
         {{"", 1, 94}},
         {}});

    recipes.push_back({ProfileFamily::UnequalAngle,
                       "angle_unequal.csv",
                       "Angulos de alas desiguales (EN 10056-1): a, b, t, r1, r2 [mm], A [cm2], "
                       "peso [kg/m], sup [m2/m], ey, ex, w1, w2, v1, v2, v3 [cm], Jx, Wx, ix, Jy, "
                       "Wy, iy, Je, ie, Jn, in, tg",
                       columns({"a_mm",    "b_mm",     "t_mm",          "r1_mm",
                                "r2_mm",   "A_cm2",    "mass_kg_per_m", "surface_m2_per_m",
                                "ey_cm",   "ex_cm",    "w1_cm",         "w2_cm",
                                "v1_cm",   "v2_cm",    "v3_cm",         "Jx_cm4",
                                "Wx_cm3",  "ix_cm",    "Jy_cm4",        "Wy_cm3",
                                "iy_cm",   "Jxi_cm4",  "ixi_cm",        "Jeta_cm4",
                                "ieta_cm", "tan_alpha"}),
                       {},
                       {{"", 1, 74}},
                       {}});

    // The two unnamed fields at the end write empty lines and bring the row to 19 fields. The
    // series cell picks the block, so fewer than 14 T rows leave empty table rows and do not move
    // TB from row 15.
    recipes.push_back({ProfileFamily::T,
                       "tee.csv",
                       "Perfiles T (EN 10055): T filas 1 a 14, TB filas 15 a 19: Nro, h, b, t, r2, "
                       "r1 [mm], A [cm2], peso [kg/m], sup [m2/m], ey [cm], Jx, Wx, ix, Jy, Wy, "
                       "iy, r3 [mm]",
                       columns({"number_mm", "h_mm", "b_mm", "t_mm", "r2_mm", "r1_mm", "A_cm2",
                                "mass_kg_per_m", "surface_m2_per_m", "ey_cm", "Jx_cm4", "Wx_cm3",
                                "ix_cm", "Jy_cm4", "Wy_cm3", "iy_cm", "r3_mm", "", ""}),
                       "series",
                       {{"T", 1, 14}, {"TB", 15, 19}},
                       {}});

    recipes.push_back({ProfileFamily::Z,
                       "zed.csv",
                       "Perfiles Z (DIN 1027): Nro, h, b, t alma, r2, r1 [mm], A [cm2], peso "
                       "[kg/m], sup [m2/m], tg, Jx, Wx, ix, Jy, Wy, iy, Je, We, ie, Jn, Wn, in, "
                       "Jxy",
                       columns({"number_mm", "h_mm",          "b_mm",
                                "t_mm",      "r2_mm",         "r1_mm",
                                "A_cm2",     "mass_kg_per_m", "surface_m2_per_m",
                                "tan_alpha", "Jx_cm4",        "Wx_cm3",
                                "ix_cm",     "Jy_cm4",        "Wy_cm3",
                                "iy_cm",     "Jxi_cm4",       "Wxi_cm3",
                                "ixi_cm",    "Jeta_cm4",      "Weta_cm3",
                                "ieta_cm",   "Jxy_cm4"}),
                       {},
                       {{"", 1, 11}},
                       {}});
    return recipes;
}

} // namespace

// The list is built on the first call and kept to the end of the program, so references to its
// recipes stay valid.
const std::vector<TableRecipe> &tableRecipes()
{
    static const std::vector<TableRecipe> recipes = makeRecipes();
    return recipes;
}

// A family without a recipe gets the first one, UPN.
const TableRecipe &tableRecipe(catalogue::ProfileFamily family)
{
    for (const auto &r : tableRecipes())
        if (r.family == family)
            return r;
    return tableRecipes().front();
}

} // namespace sorvelia::tools
