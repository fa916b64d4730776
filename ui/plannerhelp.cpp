/*
 * Holds the Movement Planner's help as one translatable text, with the presets' source filled in
 * where it is cited.
 */
#include "ui/plannerhelp.h"

#include "ui/madeatpresets.h"

QString PlannerHelp::text()
{
    // The adjacent literals join into one source string, so translators see a single entry, and
    // any edit retranslates all of it. Only "%1" is a placeholder for arg(): "30 %" and "45 %"
    // have no digit after the sign, so they stay as written. A translation must keep "%1", or the
    // source is not filled in. The rounding rules, the width formula and the CSV columns described
    // here are not taken from the code that computes them, so a change there needs a matching
    // change in this text.
    return tr("The Movement Planner follows one board through the seasons where it will live.\n\n"
              "Species: type to filter the list; Custom takes radial and tangential shrinkage totals (percent, "
              "green to oven-dry).\n\n"
              "Board: width and thickness in millimetres or inches. Inches accept decimals and fractions: 7/8, "
              "8 1/4, 8-1/4, 3 5/16\". Results in inches show a decimal and a 1/64 fraction. Sizes and changes "
              "take the nearest 1/64; the answers you cut or mark to round the safe way: clearances, gaps, the "
              "peg's room and slot lengths round up to the next 1/64, widths to cut and the depth a panel keeps "
              "in its groove round down.\n\n"
              "Cut: the growth rings meet the face at an angle θ (0 flatsawn, 45 riftsawn, 90 quartersawn). The "
              "width moves with S(θ) = S_T·cos²θ + S_R·sin²θ and the thickness with the complementary angle, S_T "
              "and S_R being the species' tangential and radial totals. Source: J. D. MacLean, Effect of direction "
              "of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, "
              "USDA Forest Products Laboratory, Madison, Wisconsin, 1945.\n\n"
              "Made at and Lives in: each state is a temperature and relative humidity, or a moisture content "
              "read with a meter. In the seasons table a row with a moisture content uses it, and its temperature "
              "and humidity are shown greyed as not used; clear the MC cell to use the climate. Add season copies "
              "the last row's climate, or its moisture content. To edit a cell, select it with the arrow keys and "
              "type, or press F2 or double-click it to change its text; Tab leaves the table. Moisture contents "
              "come from the Hailwood-Horrobin equation with the Wood Handbook's coefficients; lengths follow the "
              "linear shrinkage model between 30 % and oven-dry. The presets are the recommended average moisture "
              "contents for interior use of wood products in three regions of the United States, %1.\n\n"
              "Design answers: the clearance to leave at each groove bottom for a floating panel (and whether the "
              "driest season pulls it out of a groove of the given depth); the slot length for a breadboard end's "
              "outermost pegs (peg diameter plus the movement at that peg's distance from the fixed centre peg) "
              "and where in its slot the peg goes at assembly, since the board rarely moves as far outward as "
              "inward from the day it is made; and the width to cut today so that the board fits an opening with "
              "a clearance at its widest.\n\n"
              "Humidity for a moisture content: the relative humidity that keeps wood at a moisture content at a "
              "temperature, solved on the same equation.\n\n"
              "Copy and Save CSV give the states as plain numbers, one to a column (with the 1/64 fraction of "
              "each length in a column of its own), and each state's climate or moisture content.")
        .arg(MadeAtPresets::source());
}
