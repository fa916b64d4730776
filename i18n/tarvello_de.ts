<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Tarvello developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free to distribute and to use for non-commercial purposes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wood shrinkage data (Tables 4-3 and 4-4) and the equilibrium moisture content formula (the Hailwood-Horrobin equation with its Wood Handbook coefficients) were adapted from the Wood Handbook: Wood as an Engineering Material, USDA Forest Products Laboratory, Madison, Wisconsin, 2010 edition (General Technical Report FPL-GTR-190); the same coefficients appear in its 1999 edition.

Some shrinkage data was also adapted from Understanding Wood: A Craftsman&apos;s Guide to Wood Technology, by R. Bruce Hoadley, The Taunton Press, 1980.

Movement Planner: the ring-angle rule S = S_T cos²θ + S_R sin²θ follows J. D. MacLean, Effect of Direction of Growth Rings on the Relative Amount of Shrinkage in Width and Thickness of Lumber, Report R1473, USDA Forest Products Laboratory, 1945. The made-at presets (8 %, 6 % and 11 %) are the recommended average moisture contents for interior use of wood products in the United States, Wood Handbook (FPL-GTR-190, 2010), Figure 13-1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmcTableDialog</name>
    <message>
        <source>Estimated Equilibrium Moisture Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equilibrium moisture content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarvello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxxxxxxxxxxx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Humidity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture Content (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxxxxxxxx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Radial Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Tangential Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domestic &amp;Hardwoods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domestic &amp;Softwoods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imported Woods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModeSelector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Temperature &amp; RH vs Moisture Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature/RH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial/Final Shrinkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrinkage vs. RH Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrinkage vs. RH Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMC vs. RH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &amp;Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Movement Planner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use the program, and where its models come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the data came from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deg C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deg F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial radial length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial tangential length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lists more species than Tarvello can hold: the first %2 lines were read and %3 lines were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (deg C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (deg F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wood needs to be selected first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovementPlannerWindow</name>
    <message>
        <source>Movement Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type part of a name or a group to filter the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom &amp;radial shrinkage (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom radial shrinkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom &amp;tangential shrinkage (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom tangential shrinkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches accept fractions: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatsawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riftsawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quartersawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring &amp;angle to the face (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = flatsawn, 90 = quartersawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Given as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at given as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature and RH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture content (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at moisture content preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lives in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each season a temperature and a relative humidity, or a moisture content; a moisture content, when given, is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RH (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;mperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groove depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groove depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;eg diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer peg from centre peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer peg distance from the centre peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opening width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance when most humid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance in the opening at the most humid season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity for a moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature for the wanted moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasonal swing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit an opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width through the seasons chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save results as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print shop card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom (type the radial and tangential totals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2; R %3 %, T %4 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended average moisture content for interior use, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deg C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deg F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At temperature (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most humid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These climates give no moisture content (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a species from the list, or Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 and %3 % RH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moisture content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be less than the opening width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give both a moisture content and a temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no moisture content (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasonal swing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel in a groove: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breadboard end: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit an opening: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width through the seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasons in order, first (0) to last (100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Movement Planner follows one board through the seasons where it will live.

Species: type to filter the list; Custom takes radial and tangential shrinkage totals (percent, green to oven-dry).

Board: width and thickness in millimetres or inches. Inches accept decimals and fractions: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;. Results in inches show a decimal and the nearest 1/64.

Cut: the growth rings meet the face at an angle θ (0 flatsawn, 45 riftsawn, 90 quartersawn). The width moves with S(θ) = S_T·cos²θ + S_R·sin²θ and the thickness with the complementary angle, S_T and S_R being the species&apos; tangential and radial totals. Source: J. D. MacLean, Effect of direction of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, USDA Forest Products Laboratory, Madison, Wisconsin, 1945.

Made at and Lives in: each state is a temperature and relative humidity, or a moisture content read with a meter; in the seasons table a moisture content, when given, is used. Moisture contents come from the Hailwood-Horrobin equation with the Wood Handbook&apos;s coefficients; lengths follow the linear shrinkage model between 30 % and oven-dry. The presets are the recommended average moisture contents for interior use of wood products in three regions of the United States, %1.

Design answers: the clearance to leave at each groove bottom for a floating panel (and whether the driest season pulls it out of a groove of the given depth); the slot length for a breadboard end&apos;s outermost pegs (peg diameter plus the movement at that peg&apos;s distance from the fixed centre peg); and the width to cut today so that the board fits an opening with a clearance at its widest.

Humidity for a moisture content: the relative humidity that keeps wood at a moisture content at a temperature, solved on the same equation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement Planner: shop card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvello. Width moves with S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, FPL report R1473); moisture contents from the Wood Handbook&apos;s sorption equation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Estimated Wood Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Wood:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture Content (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Radial Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Tangential Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Radial Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Tangential Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangential Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial moisture content (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial radial length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial tangential length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final moisture content (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final radial length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final tangential length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangential change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShrinkageGraphDialog</name>
    <message>
        <source>Estimated Shrinkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrinkage graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShrinkageTableDialog</name>
    <message>
        <source>Estimated Shrinkage Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Radial Length Change for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Radial Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Tangential Length Change for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Tangential Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial length change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangential length change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>Tarvello User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
