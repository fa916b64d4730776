<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tarvello</source>
        <translation>Tarvello</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tarvello developers</source>
        <translation>Copyright © 2026 die Tarvello-Entwickler</translation>
    </message>
    <message>
        <source>Free to distribute and to use for non-commercial purposes.</source>
        <translation>Frei weiterzugeben und für nicht kommerzielle Zwecke zu nutzen.</translation>
    </message>
</context>
<context>
    <name>ClimateLog</name>
    <message>
        <source>No lines skipped</source>
        <translation>Keine Zeile übersprungen</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>Skipped %1 line: %2</source>
        <translation>%1 Zeile übersprungen: %2</translation>
    </message>
    <message>
        <source>Skipped %1 lines: %2</source>
        <translation>%1 Zeilen übersprungen: %2</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; und %1 weitere</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a plain file.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GB, more than a log of years of readings.</source>
        <translation>Die Datei ist größer als 1 GB, mehr als ein Protokoll aus Jahren von Messwerten.</translation>
    </message>
    <message>
        <source>The file is not text: it cannot be a CSV export of a log.</source>
        <translation>Die Datei ist kein Text: Sie kann kein CSV-Export eines Protokolls sein.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <translation>%1 %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>temperature %1 is outside %2 to %3</source>
        <translation>Temperatur %1 liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>time is missing</source>
        <translation>Zeit fehlt</translation>
    </message>
    <message>
        <source>time %1 is not a time</source>
        <translation>Zeit %1 ist keine Zeitangabe</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>humidity %1 is outside 0 to 100 %</source>
        <translation>Luftfeuchte %1 liegt außerhalb von 0 bis 100 %</translation>
    </message>
    <message>
        <source>the date is not a date when read day first</source>
        <translation>das Datum ist kein Datum, wenn der Tag zuerst gelesen wird</translation>
    </message>
    <message>
        <source>the date is not a date when read month first</source>
        <translation>das Datum ist kein Datum, wenn der Monat zuerst gelesen wird</translation>
    </message>
    <message>
        <source>The history has no sensor named &quot;%1&quot; or none named &quot;%2&quot;.</source>
        <translation>Der Verlauf hat keinen Sensor namens „%1“ oder keinen namens „%2“.</translation>
    </message>
    <message>
        <source>The history does not hold both a temperature and a humidity sensor with numbers.</source>
        <translation>Der Verlauf enthält nicht zugleich einen Temperatur- und einen Feuchtesensor mit Zahlenwerten.</translation>
    </message>
    <message>
        <source>The file has no data below its header line.</source>
        <translation>Die Datei hat unter ihrer Kopfzeile keine Daten.</translation>
    </message>
    <message>
        <source>Only %1 of %2 data lines could be read. %3.</source>
        <translation>Nur %1 von %2 Datenzeilen konnten gelesen werden. %3.</translation>
    </message>
    <message>
        <source> The header line names its columns; the time, the temperature and the relative humidity are found by words such as &quot;time&quot;, &quot;temperature&quot; and &quot;humidity&quot;.</source>
        <translation> Die Kopfzeile benennt die Spalten; Zeit, Temperatur und relative Luftfeuchte werden an Wörtern wie „time“, „temperature“ und „humidity“ erkannt.</translation>
    </message>
    <message>
        <source>The file has no time column.</source>
        <translation>Die Datei hat keine Zeitspalte.</translation>
    </message>
    <message>
        <source>The file has no temperature column.</source>
        <translation>Die Datei hat keine Temperaturspalte.</translation>
    </message>
    <message>
        <source>The file has no relative humidity column.</source>
        <translation>Die Datei hat keine Spalte für die relative Luftfeuchte.</translation>
    </message>
    <message>
        <source>Smoothing: %1 days, exponential; a board&apos;s width follows the slow average of the climate, not its daily swings (Wood Handbook, FPL-GTR-190, 2010)</source>
        <translation>Glättung: %1 Tage, exponentiell; die Breite eines Bretts folgt dem langsamen Mittel des Klimas, nicht seinen täglichen Schwankungen (Wood Handbook, FPL-GTR-190, 2010)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 days)</source>
        <translation>Zeitraum: %1 bis %2 (%3 Tage)</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Messwerte: %1</translation>
    </message>
    <message>
        <source>Temperature unit: %1, from the column &quot;%2&quot;</source>
        <translation>Temperatureinheit: %1, aus der Spalte „%2“</translation>
    </message>
    <message>
        <source>Temperature unit: %1, as given</source>
        <translation>Temperatureinheit: %1, wie angegeben</translation>
    </message>
    <message>
        <source>day-first</source>
        <translation>Tag zuerst</translation>
    </message>
    <message>
        <source>month-first</source>
        <translation>Monat zuerst</translation>
    </message>
    <message>
        <source>Dates: %1, as the file&apos;s dates show</source>
        <translation>Datumsangaben: %1, wie die Daten der Datei zeigen</translation>
    </message>
    <message>
        <source>Dates: %1, as given</source>
        <translation>Datumsangaben: %1, wie angegeben</translation>
    </message>
    <message>
        <source>Dates: %1, assumed: no date in the file tells the order</source>
        <translation>Datumsangaben: %1, angenommen: kein Datum der Datei verrät die Reihenfolge</translation>
    </message>
    <message>
        <source>Sensors: %1 and %2</source>
        <translation>Sensoren: %1 und %2</translation>
    </message>
    <message>
        <source>Merged: %1 reading into another of the same time</source>
        <translation>Zusammengeführt: %1 Messwert in einen anderen zur selben Zeit</translation>
    </message>
    <message>
        <source>Merged: %1 readings into another of the same time</source>
        <translation>Zusammengeführt: %1 Messwerte in andere zur selben Zeit</translation>
    </message>
    <message>
        <source>Seasons: none; the log covers %1 days, too short to show a season (at least %2 days with this smoothing)</source>
        <translation>Jahreszeiten: keine; das Protokoll umfasst %1 Tage, zu kurz für eine Jahreszeit (mindestens %2 Tage bei dieser Glättung)</translation>
    </message>
    <message>
        <source>Driest: %1 % on %2</source>
        <translation>Am trockensten: %1 % am %2</translation>
    </message>
    <message>
        <source>Most humid: %1 % on %2</source>
        <translation>Am feuchtesten: %1 % am %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Mean temperature (%1)</source>
        <translation>Mittlere Temperatur (%1)</translation>
    </message>
    <message>
        <source>Mean RH (%)</source>
        <translation>Mittlere rF (%)</translation>
    </message>
    <message>
        <source>Mean EMC (%)</source>
        <translation>Mittlere Gleichgewichtsfeuchte (%)</translation>
    </message>
    <message>
        <source>Lowest EMC (%)</source>
        <translation>Niedrigste Gleichgewichtsfeuchte (%)</translation>
    </message>
    <message>
        <source>Highest EMC (%)</source>
        <translation>Höchste Gleichgewichtsfeuchte (%)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>ClimateLogLoader</name>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading the climate log</source>
        <translation>Klimaprotokoll wird gelesen</translation>
    </message>
    <message>
        <source>%1 cannot be read as a climate log. %2</source>
        <translation>%1 kann nicht als Klimaprotokoll gelesen werden. %2</translation>
    </message>
    <message>
        <source>Which sensor of %1 measures the temperature?</source>
        <translation>Welcher Sensor in %1 misst die Temperatur?</translation>
    </message>
    <message>
        <source>Which sensor of %1 measures the relative humidity?</source>
        <translation>Welcher Sensor in %1 misst die relative Luftfeuchte?</translation>
    </message>
    <message>
        <source>%1 does not say the unit of its temperatures. Read them in (the values suggest %2):</source>
        <translation>%1 nennt die Einheit seiner Temperaturen nicht. Lesen in (die Werte deuten auf %2):</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>No date in %1 tells whether its dates, such as 03/04/2025, are month or day first. Read them:</source>
        <translation>Kein Datum in %1 verrät, ob seine Daten, etwa 03/04/2025, mit dem Monat oder dem Tag beginnen. Lesen mit:</translation>
    </message>
    <message>
        <source>Month first (03/04 is March 4th)</source>
        <translation>Monat zuerst (03/04 ist der 4. März)</translation>
    </message>
    <message>
        <source>Day first (03/04 is 3 April)</source>
        <translation>Tag zuerst (03/04 ist der 3. April)</translation>
    </message>
</context>
<context>
    <name>ClimateLogPanel</name>
    <message>
        <source>Read a logger file...</source>
        <translation>Loggerdatei lesen …</translation>
    </message>
    <message>
        <source>Close log</source>
        <translation>Protokoll schließen</translation>
    </message>
    <message>
        <source>Seasons from the log:</source>
        <translation>Jahreszeiten aus dem Protokoll:</translation>
    </message>
    <message>
        <source>Smoothing:</source>
        <translation>Glättung:</translation>
    </message>
    <message>
        <source>Read a logger file</source>
        <translation>Loggerdatei lesen</translation>
    </message>
    <message>
        <source>Read a year of temperature and humidity from a hygrometer, data logger or home-automation export (CSV), and plan from the climate it measured.</source>
        <translation>Ein Jahr Temperatur und Luftfeuchte aus einem Hygrometer, Datenlogger oder Hausautomations-Export (CSV) lesen und mit dem gemessenen Klima planen.</translation>
    </message>
    <message>
        <source>Close the climate log</source>
        <translation>Klimaprotokoll schließen</translation>
    </message>
    <message>
        <source>Climate log</source>
        <translation>Klimaprotokoll</translation>
    </message>
    <message>
        <source>Driest and most humid</source>
        <translation>Am trockensten und am feuchtesten</translation>
    </message>
    <message>
        <source>Monthly means</source>
        <translation>Monatsmittel</translation>
    </message>
    <message>
        <source>Seasons from the log</source>
        <translation>Jahreszeiten aus dem Protokoll</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Smoothing time in days</source>
        <translation>Glättungszeit in Tagen</translation>
    </message>
    <message>
        <source>How slowly the board follows the climate: the time constant of the moving average of the moisture content, 1 to 60 days.</source>
        <translation>Wie langsam das Brett dem Klima folgt: die Zeitkonstante des gleitenden Mittels der Holzfeuchte, 1 bis 60 Tage.</translation>
    </message>
    <message>
        <source>Climate logs (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Klimaprotokolle (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Or read the seasons from a log of the place: a CSV export of a hygrometer, a data logger or a home-automation history.</source>
        <translation>Oder die Jahreszeiten aus einem Protokoll des Orts lesen: einem CSV-Export eines Hygrometers, Datenloggers oder Hausautomations-Verlaufs.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (%4 days), %5 readings in %6.</source>
        <translation>%1: %2 bis %3 (%4 Tage), %5 Messwerte in %6.</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Too short to show a season: a log needs at least %1 days with %2 days&apos; smoothing; the seasons are left as they were.</source>
        <translation>Zu kurz für eine Jahreszeit: Ein Protokoll braucht bei %2 Tagen Glättung mindestens %1 Tage; die Jahreszeiten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Driest %1 % on %2; most humid %3 % on %4.</source>
        <translation>Am trockensten %1 % am %2; am feuchtesten %3 % am %4.</translation>
    </message>
    <message>
        <source>%1, %2 to %3, %4 readings, %5; EMC smoothed over %6 days (Wood Handbook, FPL-GTR-190, 2010)</source>
        <translation>%1, %2 bis %3, %4 Messwerte, %5; Gleichgewichtsfeuchte über %6 Tage geglättet (Wood Handbook, FPL-GTR-190, 2010)</translation>
    </message>
    <message>
        <source>Driest (%1)</source>
        <translation>Trockenste Zeit (%1)</translation>
    </message>
    <message>
        <source>Most humid (%1)</source>
        <translation>Feuchteste Zeit (%1)</translation>
    </message>
</context>
<context>
    <name>ClimateYearChart</name>
    <message>
        <source>Chart of the year&apos;s moisture content and board width</source>
        <translation>Diagramm der Holzfeuchte und Brettbreite übers Jahr</translation>
    </message>
    <message>
        <source>No climate log read.</source>
        <translation>Kein Klimaprotokoll gelesen.</translation>
    </message>
    <message>
        <source>From %1 to %2. Smoothed moisture content from %3 % around %4 to %5 % around %6.</source>
        <translation>Von %1 bis %2. Geglättete Holzfeuchte von %3 % um den %4 bis %5 % um den %6.</translation>
    </message>
    <message>
        <source> Made at %1 % moisture content; board width from %2 to %3 %4.</source>
        <translation> Gefertigt bei %1 % Holzfeuchte; Brettbreite von %2 bis %3 %4.</translation>
    </message>
    <message>
        <source>No climate log read</source>
        <translation>Kein Klimaprotokoll gelesen</translation>
    </message>
    <message>
        <source>Moisture content (%): each reading faintly, smoothed as a line</source>
        <translation>Holzfeuchte (%): jeder Messwert blass, geglättet als Linie</translation>
    </message>
    <message>
        <source>made at %1 %</source>
        <translation>gefertigt bei %1 %</translation>
    </message>
    <message>
        <source>Board width (%1)</source>
        <translation>Brettbreite (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How much wood swells or shrinks when the climate changes.

Without options the windows open; a climate log named (FILE.csv) opens in the movement planner, a piece (FILE.tarvello) in the piece planner. --summary reads a climate log and prints its summary, --report reads a piece and prints its results; both end with exit status 0 when the file is read, 2 when it is refused, 1 when the arguments are wrong, 3 when their output cannot be written.</source>
        <translation>Wie stark Holz quillt oder schwindet, wenn sich das Klima ändert.

Ohne Optionen öffnen sich die Fenster; ein angegebenes Klimaprotokoll (FILE.csv) öffnet sich im Bewegungsplaner, ein Werkstück (FILE.tarvello) im Werkstückplaner. --summary liest ein Klimaprotokoll und gibt seine Zusammenfassung aus, --report liest ein Werkstück und gibt seine Ergebnisse aus; beide enden mit dem Exit-Status 0, wenn die Datei gelesen ist, 2, wenn sie abgelehnt wird, 1, wenn die Argumente falsch sind, 3, wenn ihre Ausgabe nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und endet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms an und endet.</translation>
    </message>
    <message>
        <source>Reads the climate log FILE (a CSV export of a hygrometer, a data logger or a home-automation history) and prints the period, the readings, the unit, the skipped lines, the driest and most humid moisture content and the monthly table.</source>
        <translation>Liest das Klimaprotokoll FILE (einen CSV-Export eines Hygrometers, eines Datenloggers oder eines Hausautomationsverlaufs) und gibt den Zeitraum, die Messwerte, die Einheit, die übersprungenen Zeilen, die trockenste und feuchteste Holzfeuchte und die Monatstabelle aus.</translation>
    </message>
    <message>
        <source>The log&apos;s temperature unit when its header does not say: C or F.</source>
        <translation>Die Temperatureinheit des Protokolls, wenn seine Kopfzeile sie nicht nennt: C oder F.</translation>
    </message>
    <message>
        <source>The time over which the board follows the climate, from 1 to 60 days (7 when not given).</source>
        <translation>Die Zeit, über die das Brett dem Klima folgt, von 1 bis 60 Tagen (ohne Angabe 7).</translation>
    </message>
    <message>
        <source>Reads dates such as 03/04/2025 day first where the log cannot tell (month first when not given).</source>
        <translation>Liest Datumsangaben wie 03/04/2025 mit dem Tag zuerst, wo das Protokoll es nicht erkennen lässt (ohne Angabe den Monat zuerst).</translation>
    </message>
    <message>
        <source>A home-automation history&apos;s temperature and humidity sensors, where their names do not tell them apart.</source>
        <translation>Die Temperatur- und Feuchtesensoren eines Hausautomationsverlaufs, wo ihre Namen sie nicht unterscheiden.</translation>
    </message>
    <message>
        <source>Reads the piece PIECE (a .tarvello file) and prints its climate, its cut list and the design answers.</source>
        <translation>Liest das Werkstück PIECE (eine .tarvello-Datei) und gibt sein Klima, seine Zuschnittliste und die Antworten für die Konstruktion aus.</translation>
    </message>
    <message>
        <source>With --summary: prints only the monthly table, as CSV. With --report: prints every part in every state, as CSV.</source>
        <translation>Mit --summary: gibt nur die Monatstabelle aus, als CSV. Mit --report: gibt jedes Teil in jedem Zustand aus, als CSV.</translation>
    </message>
    <message>
        <source>A climate log (.csv) to open in the movement planner, or a piece (.tarvello) to open in the piece planner.</source>
        <translation>Ein Klimaprotokoll (.csv), das im Bewegungsplaner geöffnet wird, oder ein Werkstück (.tarvello), das im Werkstückplaner geöffnet wird.</translation>
    </message>
    <message>
        <source>--report goes with --csv only.</source>
        <translation>--report geht nur mit --csv zusammen.</translation>
    </message>
    <message>
        <source>--report reads one file: %1 is one too many.</source>
        <translation>--report liest eine Datei: %1 ist eine zu viel.</translation>
    </message>
    <message>
        <source>--unit, --smoothing-days, --day-first and --sensors go with --summary.</source>
        <translation>--unit, --smoothing-days, --day-first und --sensors gehen mit --summary zusammen.</translation>
    </message>
    <message>
        <source>--csv goes with --summary or --report.</source>
        <translation>--csv geht mit --summary oder --report zusammen.</translation>
    </message>
    <message>
        <source>--summary reads one file: %1 is one too many.</source>
        <translation>--summary liest eine Datei: %1 ist eine zu viel.</translation>
    </message>
    <message>
        <source>--unit is C or F, not %1.</source>
        <translation>--unit ist C oder F, nicht %1.</translation>
    </message>
    <message>
        <source>--smoothing-days is a number of days from 1 to 60, not %1.</source>
        <translation>--smoothing-days ist eine Anzahl Tage von 1 bis 60, nicht %1.</translation>
    </message>
    <message>
        <source>--sensors names two sensors, the temperature&apos;s and the humidity&apos;s, separated by a comma.</source>
        <translation>--sensors nennt zwei Sensoren, den der Temperatur und den der Luftfeuchte, durch ein Komma getrennt.</translation>
    </message>
    <message>
        <source>The species tables: %1</source>
        <translation>Die Holzartentabellen: %1</translation>
    </message>
    <message>
        <source>Try --help for the options.</source>
        <translation>Mit --help werden die Optionen gezeigt.</translation>
    </message>
    <message>
        <source>The header does not say the temperature unit: give it with --unit C or --unit F (the values suggest %1).</source>
        <translation>Die Kopfzeile nennt die Temperatureinheit nicht: bitte mit --unit C oder --unit F angeben (die Werte sprechen für %1).</translation>
    </message>
    <message>
        <source>The sensors&apos; names do not tell the temperature from the humidity: name them with --sensors TEMPERATURE,HUMIDITY (the history holds %1).</source>
        <translation>Die Namen der Sensoren unterscheiden die Temperatur nicht von der Luftfeuchte: bitte mit --sensors TEMPERATURE,HUMIDITY nennen (der Verlauf enthält %1).</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Credits</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The wood shrinkage data (Tables 4-3 and 4-4) and the equilibrium moisture content formula (the Hailwood-Horrobin equation with its Wood Handbook coefficients) were adapted from the Wood Handbook: Wood as an Engineering Material, USDA Forest Products Laboratory, Madison, Wisconsin, 2010 edition (General Technical Report FPL-GTR-190); the same coefficients appear in its 1999 edition.

Some shrinkage data was also adapted from Understanding Wood: A Craftsman&apos;s Guide to Wood Technology, by R. Bruce Hoadley, The Taunton Press, 1980.

Movement Planner: the ring-angle rule S = S_T cos²θ + S_R sin²θ follows J. D. MacLean, Effect of Direction of Growth Rings on the Relative Amount of Shrinkage in Width and Thickness of Lumber, Report R1473, USDA Forest Products Laboratory, 1945. The made-at presets (8 %, 6 % and 11 %) are the recommended average moisture contents for interior use of wood products in the United States, Wood Handbook (FPL-GTR-190, 2010), Figure 13-1.</source>
        <translation>Die Schwindmaße (Tabellen 4-3 und 4-4) und die Formel der Gleichgewichtsfeuchte (die Hailwood-Horrobin-Gleichung mit den Koeffizienten des Wood Handbook) wurden übernommen aus: Wood Handbook: Wood as an Engineering Material, USDA Forest Products Laboratory, Madison, Wisconsin, Ausgabe 2010 (General Technical Report FPL-GTR-190); dieselben Koeffizienten stehen auch in der Ausgabe von 1999.

Einige Schwindmaße stammen außerdem aus Understanding Wood: A Craftsman&apos;s Guide to Wood Technology von R. Bruce Hoadley, The Taunton Press, 1980.

Bewegungsplaner: Die Jahrringwinkel-Regel S = S_T cos²θ + S_R sin²θ folgt J. D. MacLean, Effect of Direction of Growth Rings on the Relative Amount of Shrinkage in Width and Thickness of Lumber, Report R1473, USDA Forest Products Laboratory, 1945. Die Vorgaben für die Fertigung (8 %, 6 % und 11 %) sind die empfohlenen mittleren Holzfeuchten für Holzprodukte im Innenraum in den Vereinigten Staaten, Wood Handbook (FPL-GTR-190, 2010), Abbildung 13-1.</translation>
    </message>
</context>
<context>
    <name>EmcTableDialog</name>
    <message>
        <source>Estimated Equilibrium Moisture Content</source>
        <translation>Geschätzte Gleichgewichtsfeuchte</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Equilibrium moisture content</source>
        <translation>Gleichgewichtsfeuchte</translation>
    </message>
    <message>
        <source>RH --&gt;</source>
        <translation>rF --&gt;</translation>
    </message>
</context>
<context>
    <name>FieldRange</name>
    <message>
        <source>must be from 0 to 100</source>
        <translation>muss zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>must be from 0 to 30</source>
        <translation>muss zwischen 0 und 30 liegen</translation>
    </message>
    <message>
        <source>must be from 0 to 90</source>
        <translation>muss zwischen 0 und 90 liegen</translation>
    </message>
    <message>
        <source>must be from 0 to 99</source>
        <translation>muss zwischen 0 und 99 liegen</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation>Schriftfarbe</translation>
    </message>
</context>
<context>
    <name>Handler</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>InputLimits</name>
    <message>
        <source>is too large</source>
        <translation>ist zu groß</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>darf nicht negativ sein</translation>
    </message>
    <message>
        <source>must be more than 0</source>
        <translation>muss größer als 0 sein</translation>
    </message>
    <message>
        <source>is too large (at most 100 m, 3937 in)</source>
        <translation>ist zu groß (höchstens 100 m, 3937 Zoll)</translation>
    </message>
    <message>
        <source>is too large (at most 100 m, 100000 mm)</source>
        <translation>ist zu groß (höchstens 100 m, 100000 mm)</translation>
    </message>
    <message>
        <source>is below absolute zero (-273.15 deg C)</source>
        <translation>liegt unter dem absoluten Nullpunkt (-273.15 °C)</translation>
    </message>
    <message>
        <source>is below absolute zero (-459.67 deg F)</source>
        <translation>liegt unter dem absoluten Nullpunkt (-459.67 °F)</translation>
    </message>
    <message>
        <source>outside 0 to 90 deg C, the range the equation was fitted for: the result is an extrapolation</source>
        <translation>außerhalb von 0 bis 90 °C, dem Bereich, für den die Gleichung angepasst wurde: Das Ergebnis ist extrapoliert</translation>
    </message>
    <message>
        <source>outside 30 to 210 deg F, the range the equation was fitted for: the result is an extrapolation</source>
        <translation>außerhalb von 30 bis 210 °F, dem Bereich, für den die Gleichung angepasst wurde: Das Ergebnis ist extrapoliert</translation>
    </message>
</context>
<context>
    <name>MadeAtPresets</name>
    <message>
        <source>Most of the United States</source>
        <translation>Größter Teil der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>Dry southwestern United States</source>
        <translation>Trockener Südwesten der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>Damp, warm coastal United States</source>
        <translation>Feuchtwarme Küsten der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Keine Vorgabe</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>Recommended average moisture content for interior use, %1</source>
        <translation>Empfohlene mittlere Holzfeuchte für den Innenraum, %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarvello</source>
        <translation>Tarvello</translation>
    </message>
    <message>
        <source>Final Conditions</source>
        <translation>Endzustand</translation>
    </message>
    <message>
        <source>xxxxxxxxxxxx</source>
        <translation>xxxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Relative Humidity (%)</source>
        <translation>Rel. Luftfeuchte (%)</translation>
    </message>
    <message>
        <source>Moisture Content (%)</source>
        <translation>Holzfeuchte (%)</translation>
    </message>
    <message>
        <source>Initial Conditions</source>
        <translation>Anfangszustand</translation>
    </message>
    <message>
        <source>xxxxxxxxx</source>
        <translation>xxxxxxxxx</translation>
    </message>
    <message>
        <source>Initial Radial Length</source>
        <translation>Radiale Länge</translation>
    </message>
    <message>
        <source>Init Tangential Length</source>
        <translation>Tangentiale Länge</translation>
    </message>
    <message>
        <source>Wood Group</source>
        <translation>Holzgruppe</translation>
    </message>
    <message>
        <source>Domestic &amp;Hardwoods</source>
        <translation>Heimische &amp;Laubhölzer</translation>
    </message>
    <message>
        <source>Domestic &amp;Softwoods</source>
        <translation>Heimische &amp;Nadelhölzer</translation>
    </message>
    <message>
        <source>&amp;Imported Woods</source>
        <translation>&amp;Importhölzer</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>ModeSelector</source>
        <translation>Eingabeart</translation>
    </message>
    <message>
        <source>Choose Temperature &amp; RH vs Moisture Content</source>
        <translation>Temperatur und rF oder Holzfeuchte wählen</translation>
    </message>
    <message>
        <source>Temperature/RH</source>
        <translation>Temperatur/rF</translation>
    </message>
    <message>
        <source>Moisture Content</source>
        <translation>Holzfeuchte</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Initial/Final Shrinkage</source>
        <translation>Schwinden Anfang/Ende</translation>
    </message>
    <message>
        <source>Shrinkage vs. RH Table</source>
        <translation>Schwinden/rF-Tabelle</translation>
    </message>
    <message>
        <source>Shrinkage vs. RH Graph</source>
        <translation>Schwinden/rF-Grafik</translation>
    </message>
    <message>
        <source>EMC vs. RH</source>
        <translation>Gleichgew.-Feuchte/rF</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Printer Font</source>
        <translation>&amp;Druckerschrift</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Table &amp;Font</source>
        <translation>Tabellen&amp;schrift</translation>
    </message>
    <message>
        <source>Table &amp;Printer Setup</source>
        <translation>Drucker für &amp;Tabellen einrichten</translation>
    </message>
    <message>
        <source>&amp;Movement Planner...</source>
        <translation>&amp;Bewegungsplaner …</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>How to use the program, and where its models come from</source>
        <translation>Wie das Programm zu benutzen ist und woher seine Modelle stammen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Quellen</translation>
    </message>
    <message>
        <source>Where the data came from</source>
        <translation>Woher die Daten stammen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Initial temperature</source>
        <translation>Anfangstemperatur</translation>
    </message>
    <message>
        <source>Initial relative humidity</source>
        <translation>Relative Luftfeuchte am Anfang</translation>
    </message>
    <message>
        <source>Initial moisture content</source>
        <translation>Holzfeuchte am Anfang</translation>
    </message>
    <message>
        <source>Initial radial length</source>
        <translation>Radiale Länge am Anfang</translation>
    </message>
    <message>
        <source>Initial tangential length</source>
        <translation>Tangentiale Länge am Anfang</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Endtemperatur</translation>
    </message>
    <message>
        <source>Final relative humidity</source>
        <translation>Relative Luftfeuchte am Ende</translation>
    </message>
    <message>
        <source>Final moisture content</source>
        <translation>Holzfeuchte am Ende</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>%1 lists more species than Tarvello can hold: the first %2 lines were read and %3 lines were left out</source>
        <translation>%1 führt mehr Holzarten auf, als Tarvello fassen kann: Die ersten %2 Zeilen wurden gelesen, %3 Zeilen ausgelassen</translation>
    </message>
    <message>
        <source>A wood needs to be selected first</source>
        <translation>Zuerst muss eine Holzart gewählt werden</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>&amp;Piece Planner...</source>
        <translation>&amp;Werkstückplaner …</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Tarvello cannot write to %1, so its settings now live in %2.</source>
        <translation>Tarvello kann nicht in %1 schreiben, daher liegen seine Einstellungen jetzt in %2.</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatur (%1)</translation>
    </message>
    <message>
        <source>%1 (extrapolated: a temperature is %2)</source>
        <translation>%1 (extrapoliert: eine Temperatur liegt %2)</translation>
    </message>
    <message>
        <source>outside 0 to 90 deg C</source>
        <translation>außerhalb von 0 bis 90 °C</translation>
    </message>
    <message>
        <source>outside 30 to 210 deg F</source>
        <translation>außerhalb von 30 bis 210 °F</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>MovementPlannerWindow</name>
    <message>
        <source>Movement Planner</source>
        <translation>Bewegungsplaner</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Species filter</source>
        <translation>Holzartenfilter</translation>
    </message>
    <message>
        <source>Type part of a name or a group to filter the list</source>
        <translation>Einen Teil eines Namens oder einer Gruppe eingeben, um die Liste zu filtern</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Zum Filtern tippen</translation>
    </message>
    <message>
        <source>Species list</source>
        <translation>Holzartenliste</translation>
    </message>
    <message>
        <source>Custom &amp;radial shrinkage (%)</source>
        <translation>Eigenes &amp;radiales Schwindmaß (%)</translation>
    </message>
    <message>
        <source>Custom radial shrinkage</source>
        <translation>Eigenes radiales Schwindmaß</translation>
    </message>
    <message>
        <source>Custom &amp;tangential shrinkage (%)</source>
        <translation>Eigenes &amp;tangentiales Schwindmaß (%)</translation>
    </message>
    <message>
        <source>Custom tangential shrinkage</source>
        <translation>Eigenes tangentiales Schwindmaß</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Einheit</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>Board width</source>
        <translation>Brettbreite</translation>
    </message>
    <message>
        <source>Inches accept fractions: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;</source>
        <translation>Zoll nehmen Brüche an: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;</translation>
    </message>
    <message>
        <source>T&amp;hickness</source>
        <translation>&amp;Dicke</translation>
    </message>
    <message>
        <source>Board thickness</source>
        <translation>Brettdicke</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Einschnitt</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Einschnitt</translation>
    </message>
    <message>
        <source>Flatsawn</source>
        <translation>Fladerschnitt</translation>
    </message>
    <message>
        <source>Riftsawn</source>
        <translation>Halbrift</translation>
    </message>
    <message>
        <source>Quartersawn</source>
        <translation>Riftschnitt</translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation>Jahrringwinkel</translation>
    </message>
    <message>
        <source>Ring &amp;angle to the face (deg)</source>
        <translation>Jahrring&amp;winkel zur Fläche (Grad)</translation>
    </message>
    <message>
        <source>0 = flatsawn, 90 = quartersawn</source>
        <translation>0 = Fladerschnitt, 90 = Riftschnitt</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Gefertigt bei</translation>
    </message>
    <message>
        <source>&amp;Given as</source>
        <translation>&amp;Angabe als</translation>
    </message>
    <message>
        <source>Made at given as</source>
        <translation>Fertigungsklima angegeben als</translation>
    </message>
    <message>
        <source>Temperature and RH</source>
        <translation>Temperatur und rF</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Holzfeuchte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Made at temperature</source>
        <translation>Temperatur bei der Fertigung</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Relative Luftfeuchte (%)</translation>
    </message>
    <message>
        <source>Made at relative humidity</source>
        <translation>Relative Luftfeuchte bei der Fertigung</translation>
    </message>
    <message>
        <source>Moisture content (%)</source>
        <translation>Holzfeuchte (%)</translation>
    </message>
    <message>
        <source>Made at moisture content</source>
        <translation>Holzfeuchte bei der Fertigung</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Vorgabe</translation>
    </message>
    <message>
        <source>Made at moisture content preset</source>
        <translation>Vorgabe der Holzfeuchte bei der Fertigung</translation>
    </message>
    <message>
        <source>Lives in</source>
        <translation>Steht in</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Jahreszeiten</translation>
    </message>
    <message>
        <source>Give each season a temperature and a relative humidity, or a moisture content; a moisture content, when given, is used.</source>
        <translation>Jeder Jahreszeit eine Temperatur und relative Luftfeuchte oder eine Holzfeuchte geben; eine angegebene Holzfeuchte hat Vorrang.</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>RH (%)</source>
        <translation>rF (%)</translation>
    </message>
    <message>
        <source>MC (%)</source>
        <translation>HF (%)</translation>
    </message>
    <message>
        <source>A&amp;dd season</source>
        <translation>Jahreszeit &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add season</source>
        <translation>Jahreszeit hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove season</source>
        <translation>Jahreszeit &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove season</source>
        <translation>Jahreszeit entfernen</translation>
    </message>
    <message>
        <source>Te&amp;mperature unit</source>
        <translation>Te&amp;mperatureinheit</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>&amp;Groove depth</source>
        <translation>&amp;Nuttiefe</translation>
    </message>
    <message>
        <source>Groove depth</source>
        <translation>Nuttiefe</translation>
    </message>
    <message>
        <source>P&amp;eg diameter</source>
        <translation>Dübel&amp;durchmesser</translation>
    </message>
    <message>
        <source>Peg diameter</source>
        <translation>Dübeldurchmesser</translation>
    </message>
    <message>
        <source>Outer peg from centre peg</source>
        <translation>Äußerer Dübel vom mittleren</translation>
    </message>
    <message>
        <source>Outer peg distance from the centre peg</source>
        <translation>Abstand des äußeren Dübels vom mittleren Dübel</translation>
    </message>
    <message>
        <source>&amp;Opening width</source>
        <translation>&amp;Öffnungsbreite</translation>
    </message>
    <message>
        <source>Opening width</source>
        <translation>Öffnungsbreite</translation>
    </message>
    <message>
        <source>Clearance when most humid</source>
        <translation>Spiel bei größter Feuchte</translation>
    </message>
    <message>
        <source>Clearance in the opening at the most humid season</source>
        <translation>Spiel in der Öffnung in der feuchtesten Jahreszeit</translation>
    </message>
    <message>
        <source>Humidity for a moisture content</source>
        <translation>Luftfeuchte für eine Holzfeuchte</translation>
    </message>
    <message>
        <source>Wanted moisture content</source>
        <translation>Gewünschte Holzfeuchte</translation>
    </message>
    <message>
        <source>At temperature</source>
        <translation>Bei Temperatur</translation>
    </message>
    <message>
        <source>Temperature for the wanted moisture content</source>
        <translation>Temperatur für die gewünschte Holzfeuchte</translation>
    </message>
    <message>
        <source>Message line</source>
        <translation>Meldungszeile</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation>Gleichgewichtsfeuchte (%)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Width change</source>
        <translation>Breitenänderung</translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation>Dickenänderung</translation>
    </message>
    <message>
        <source>Seasonal swing</source>
        <translation>Jahreszeitliche Schwankung</translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation>Füllung in einer Nut</translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation>Hirnleiste</translation>
    </message>
    <message>
        <source>Fit an opening</source>
        <translation>In eine Öffnung einpassen</translation>
    </message>
    <message>
        <source>Width through the seasons chart</source>
        <translation>Diagramm der Breite über die Jahreszeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>&amp;Save CSV...</source>
        <translation>CSV &amp;speichern …</translation>
    </message>
    <message>
        <source>Save results as CSV</source>
        <translation>Ergebnisse als CSV speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print shop card</source>
        <translation>Werkstattkarte drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>Planer schließen</translation>
    </message>
    <message>
        <source>These climates give no moisture content (%1)</source>
        <translation>Diese Klimata ergeben keine Holzfeuchte (%1)</translation>
    </message>
    <message>
        <source>Planner inputs and results</source>
        <translation>Eingaben und Ergebnisse des Planers</translation>
    </message>
    <message>
        <source>The planner holds at most %1 seasons.</source>
        <translation>Der Planer fasst höchstens %1 Jahreszeiten.</translation>
    </message>
    <message>
        <source>These inputs give no result (%1)</source>
        <translation>Diese Eingaben ergeben kein Ergebnis (%1)</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Hinweis: %1.</translation>
    </message>
</context>
<context>
    <name>Piece</name>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a length: </source>
        <translation>ist keine Länge: </translation>
    </message>
    <message>
        <source>needs radial and tangential totals above 0 and below 100 %</source>
        <translation>braucht radiale und tangentiale Gesamtwerte über 0 und unter 100 %</translation>
    </message>
    <message>
        <source>must be a ring angle from 0 to 90 degrees</source>
        <translation>muss ein Jahrringwinkel von 0 bis 90 Grad sein</translation>
    </message>
    <message>
        <source>Flatsawn</source>
        <translation>Fladerschnitt</translation>
    </message>
    <message>
        <source>Riftsawn</source>
        <translation>Halbrift</translation>
    </message>
    <message>
        <source>Quartersawn</source>
        <translation>Riftschnitt</translation>
    </message>
    <message>
        <source>Ring angle %1 deg</source>
        <translation>Jahrringwinkel %1°</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation>Füllung in einer Nut</translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation>Hirnleiste</translation>
    </message>
    <message>
        <source>Fits an opening</source>
        <translation>Passt in eine Öffnung</translation>
    </message>
    <message>
        <source>Glued-up</source>
        <translation>Verleimt</translation>
    </message>
    <message>
        <source>must be 1 or more</source>
        <translation>muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>needs at least one board</source>
        <translation>braucht mindestens ein Brett</translation>
    </message>
    <message>
        <source>must be less than the opening</source>
        <translation>muss kleiner als die Öffnung sein</translation>
    </message>
    <message>
        <source>Note: Made at temperature is %1.</source>
        <translation>Hinweis: Temperatur bei der Fertigung ist %1.</translation>
    </message>
    <message>
        <source>Note: %1 temperature is %2.</source>
        <translation>Hinweis: Temperatur (%1) ist %2.</translation>
    </message>
</context>
<context>
    <name>PieceClimateForm</name>
    <message>
        <source>Piece and climate</source>
        <translation>Werkstück und Klima</translation>
    </message>
    <message>
        <source>Add Season</source>
        <translation>Jahreszeit hinzufügen</translation>
    </message>
    <message>
        <source>Remove Season</source>
        <translation>Jahreszeit entfernen</translation>
    </message>
    <message>
        <source>% RH</source>
        <translation>% rF</translation>
    </message>
    <message>
        <source>% MC</source>
        <translation>% HF</translation>
    </message>
    <message>
        <source>Piece name</source>
        <translation>Name des Werkstücks</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>deg C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>deg F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Holzfeuchte</translation>
    </message>
    <message>
        <source>Made at: given by</source>
        <translation>Gefertigt bei: angegeben als</translation>
    </message>
    <message>
        <source>Made at temperature</source>
        <translation>Temperatur bei der Fertigung</translation>
    </message>
    <message>
        <source>Made at relative humidity, percent</source>
        <translation>Relative Luftfeuchte bei der Fertigung, Prozent</translation>
    </message>
    <message>
        <source>Made at moisture content, percent</source>
        <translation>Holzfeuchte bei der Fertigung, Prozent</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Jahreszeiten</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>RH (%)</source>
        <translation>rF (%)</translation>
    </message>
    <message>
        <source>or MC (%)</source>
        <translation>oder HF (%)</translation>
    </message>
    <message>
        <source>Climate message</source>
        <translation>Klimameldung</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>&amp;Einheiten:</translation>
    </message>
    <message>
        <source>Made &amp;at:</source>
        <translation>&amp;Gefertigt bei:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Made at temperature, %1</source>
        <translation>Temperatur bei der Fertigung, %1</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Gefertigt bei</translation>
    </message>
    <message>
        <source>Made At</source>
        <translation>Gefertigt bei</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Jahreszeit %1</translation>
    </message>
    <message>
        <source>Not a number, or a humidity or moisture content outside 0 to 100 %: %1</source>
        <translation>Keine Zahl oder eine Luft- bzw. Holzfeuchte außerhalb von 0 bis 100 %: %1</translation>
    </message>
</context>
<context>
    <name>PieceFile</name>
    <message>
        <source>%1 is not a Tarvello piece: %2 at byte %3</source>
        <translation>%1 ist kein Tarvello-Werkstück: %2 bei Byte %3</translation>
    </message>
    <message>
        <source>%1 is not a Tarvello piece.</source>
        <translation>%1 ist kein Tarvello-Werkstück.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Tarvello (piece version %2); this one reads version %3.</source>
        <translation>%1 wurde von einem neueren Tarvello geschrieben (Werkstückversion %2); dieses liest Version %3.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: it is not a plain file</source>
        <translation>%1 kann nicht gelesen werden: Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is too large for a Tarvello piece.</source>
        <translation>%1 ist zu groß für ein Tarvello-Werkstück.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>field &quot;%1&quot;</source>
        <translation>Feld „%1“</translation>
    </message>
    <message>
        <source>part %1 (&quot;%2&quot;), field &quot;%3&quot;</source>
        <translation>Teil %1 („%2“), Feld „%3“</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>muss ein Text sein</translation>
    </message>
    <message>
        <source>is not a length</source>
        <translation>ist keine Länge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length</source>
        <translation>„%1“ ist keine Länge</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is out of range</source>
        <translation>liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>must be an object with a temperature and a humidity, or a moisture content</source>
        <translation>muss ein Objekt mit einer Temperatur und einer Luftfeuchte oder mit einer Holzfeuchte sein</translation>
    </message>
    <message>
        <source>must be from 0 to 100 %</source>
        <translation>muss zwischen 0 und 100 % liegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a species of the species tables</source>
        <translation>„%1“ ist keine Holzart der Holzartentabellen</translation>
    </message>
    <message>
        <source>must be a species name or custom radial and tangential totals</source>
        <translation>muss ein Holzartname oder ein eigenes radiales und tangentiales Gesamtschwindmaß sein</translation>
    </message>
    <message>
        <source>must be a ring angle from 0 to 90 degrees</source>
        <translation>muss ein Jahrringwinkel von 0 bis 90 Grad sein</translation>
    </message>
    <message>
        <source>must be flatsawn, riftsawn, quartersawn or a ring angle</source>
        <translation>muss flatsawn, riftsawn, quartersawn oder ein Jahrringwinkel sein</translation>
    </message>
    <message>
        <source>%1: part %2: must be an object</source>
        <translation>%1: Teil %2: muss ein Objekt sein</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>muss eine ganze Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>must be an object with a kind</source>
        <translation>muss ein Objekt mit einer Art (kind) sein</translation>
    </message>
    <message>
        <source>must be free, panel, breadboard, opening or glued-up</source>
        <translation>muss free, panel, breadboard, opening oder glued-up sein</translation>
    </message>
    <message>
        <source>must be a list of boards</source>
        <translation>muss eine Liste von Brettern sein</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>muss ein Objekt sein</translation>
    </message>
    <message>
        <source>must be a version number</source>
        <translation>muss eine Versionsnummer sein</translation>
    </message>
    <message>
        <source>must be &quot;mm&quot; or &quot;in&quot;</source>
        <translation>muss „mm“ oder „in“ sein</translation>
    </message>
    <message>
        <source>must be &quot;C&quot; or &quot;F&quot;</source>
        <translation>muss „C“ oder „F“ sein</translation>
    </message>
    <message>
        <source>must list at least one season</source>
        <translation>muss mindestens eine Jahreszeit nennen</translation>
    </message>
    <message>
        <source>must be a list of parts</source>
        <translation>muss eine Liste von Teilen sein</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
</context>
<context>
    <name>PiecePartForm</name>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Groove depth</source>
        <translation>Nuttiefe</translation>
    </message>
    <message>
        <source>Peg diameter</source>
        <translation>Dübeldurchmesser</translation>
    </message>
    <message>
        <source>Outer peg&apos;s distance from the centre peg</source>
        <translation>Abstand des äußeren Dübels vom mittleren Dübel</translation>
    </message>
    <message>
        <source>Opening width</source>
        <translation>Öffnungsbreite</translation>
    </message>
    <message>
        <source>Clearance at the most humid season</source>
        <translation>Spiel in der feuchtesten Jahreszeit</translation>
    </message>
    <message>
        <source>Add &amp;Board</source>
        <translation>&amp;Brett hinzufügen</translation>
    </message>
    <message>
        <source>Remove Boa&amp;rd</source>
        <translation>Brett ent&amp;fernen</translation>
    </message>
    <message>
        <source>Part name</source>
        <translation>Name des Teils</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Custom radial shrinkage, percent</source>
        <translation>Eigenes radiales Schwindmaß, Prozent</translation>
    </message>
    <message>
        <source>radial %</source>
        <translation>radial %</translation>
    </message>
    <message>
        <source>Custom tangential shrinkage, percent</source>
        <translation>Eigenes tangentiales Schwindmaß, Prozent</translation>
    </message>
    <message>
        <source>tangential %</source>
        <translation>tangential %</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Einschnitt</translation>
    </message>
    <message>
        <source>Ring angle, degrees</source>
        <translation>Jahrringwinkel, Grad</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Boards, across the width</source>
        <translation>Bretter, über die Breite</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>&amp;Role:</source>
        <translation>&amp;Rolle:</translation>
    </message>
    <message>
        <source>&amp;Species:</source>
        <translation>&amp;Holzart:</translation>
    </message>
    <message>
        <source>Custom totals:</source>
        <translation>Eigene Gesamtwerte:</translation>
    </message>
    <message>
        <source>&amp;Cut:</source>
        <translation>&amp;Einschnitt:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>&amp;Dicke:</translation>
    </message>
    <message>
        <source>&amp;Groove depth:</source>
        <translation>&amp;Nuttiefe:</translation>
    </message>
    <message>
        <source>&amp;Peg diameter:</source>
        <translation>Dübel&amp;durchmesser:</translation>
    </message>
    <message>
        <source>Outer peg from &amp;centre:</source>
        <translation>Äußerer Dübel von &amp;Mitte:</translation>
    </message>
    <message>
        <source>&amp;Opening width:</source>
        <translation>&amp;Öffnungsbreite:</translation>
    </message>
    <message>
        <source>C&amp;learance:</source>
        <translation>&amp;Spiel:</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Bretter:</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Name des Teils</translation>
    </message>
    <message>
        <source>Groove Depth</source>
        <translation>Nuttiefe</translation>
    </message>
    <message>
        <source>Peg Diameter</source>
        <translation>Dübeldurchmesser</translation>
    </message>
    <message>
        <source>Outer Peg Distance</source>
        <translation>Abstand des äußeren Dübels</translation>
    </message>
    <message>
        <source>Opening Width</source>
        <translation>Öffnungsbreite</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Custom Totals</source>
        <translation>Eigene Gesamtwerte</translation>
    </message>
    <message>
        <source>Ring Angle</source>
        <translation>Jahrringwinkel</translation>
    </message>
    <message>
        <source>Add Board</source>
        <translation>Brett hinzufügen</translation>
    </message>
    <message>
        <source>Remove Board</source>
        <translation>Brett entfernen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Species of board %1</source>
        <translation>Holzart von Brett %1</translation>
    </message>
    <message>
        <source>Cut of board %1</source>
        <translation>Einschnitt von Brett %1</translation>
    </message>
    <message>
        <source>Width of board %1</source>
        <translation>Breite von Brett %1</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Bretter</translation>
    </message>
    <message>
        <source>Custom (%1 / %2 %)</source>
        <translation>Eigene (%1 / %2 %)</translation>
    </message>
</context>
<context>
    <name>PiecePrint</name>
    <message>
        <source>Untitled piece</source>
        <translation>Unbenanntes Werkstück</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>Custom (radial %1 %, tangential %2 %)</source>
        <translation>Eigene (radial %1 %, tangential %2 %)</translation>
    </message>
    <message>
        <source>Moves %1 in width between %2 and %3.</source>
        <translation>Arbeitet %1 in der Breite zwischen %2 und %3.</translation>
    </message>
    <message>
        <source>Leave %1 at each groove bottom. Warning: by %2 it shrinks %3 each side and pulls out of the %4 groove; cut the groove deeper.</source>
        <translation>%1 Spiel an jedem Nutgrund lassen. Warnung: Bis %2 schwindet sie je Seite %3 und zieht sich aus der %4 tiefen Nut; die Nut tiefer schneiden.</translation>
    </message>
    <message>
        <source>Leave %1 at each groove bottom; by %2 each edge still sits %3 in the %4 groove.</source>
        <translation>%1 Spiel an jedem Nutgrund lassen; bis %2 sitzt jede Kante noch %3 in der %4 tiefen Nut.</translation>
    </message>
    <message>
        <source>Make the outer peg slots %1 long for the %2 pegs %3 from the centre peg; at assembly leave %4 between each outer peg and its slot&apos;s end toward the centre.</source>
        <translation>Die äußeren Langlöcher %1 lang machen für die %2-Dübel %3 vom mittleren Dübel; beim Zusammenbau %4 zwischen jedem äußeren Dübel und dem mittenseitigen Ende seines Langlochs lassen.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: it is at its widest now, leaving %2 in the %3 opening.</source>
        <translation>Heute %1 breit zuschneiden: Es ist jetzt am breitesten und lässt %2 in der %3 breiten Öffnung.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: by %2 it grows to %3, leaving %4 in the %5 opening.</source>
        <translation>Heute %1 breit zuschneiden: Bis %2 wächst es auf %3 und lässt %4 in der %5 breiten Öffnung.</translation>
    </message>
    <message>
        <source>%1 board (%2). %3</source>
        <translation>%1 Brett (%2). %3</translation>
    </message>
    <message>
        <source>%1 boards (%2). %3</source>
        <translation>%1 Bretter (%2). %3</translation>
    </message>
    <message>
        <source>Warning: boards %1 and %2 (%3, %4; %5, %6) differ strongly in movement: %7 % and %8 % across the width, one moving %9 times as much as the other; the joint may open or the part cup.</source>
        <translation>Warnung: Die Bretter %1 und %2 (%3, %4; %5, %6) arbeiten sehr unterschiedlich: %7 % und %8 % über die Breite, das eine %9-mal so viel wie das andere; die Fuge kann aufgehen oder das Teil sich schüsseln.</translation>
    </message>
    <message>
        <source>, rounded up)</source>
        <translation>, aufgerundet)</translation>
    </message>
    <message>
        <source>, rounded down)</source>
        <translation>, abgerundet)</translation>
    </message>
    <message>
        <source>%1 % moisture content</source>
        <translation>%1 % Holzfeuchte</translation>
    </message>
    <message>
        <source>%1 deg C and %2 % RH (EMC %3 %)</source>
        <translation>%1 °C und %2 % rF (Gleichgewichtsfeuchte %3 %)</translation>
    </message>
    <message>
        <source>%1 deg F and %2 % RH (EMC %3 %)</source>
        <translation>%1 °F und %2 % rF (Gleichgewichtsfeuchte %3 %)</translation>
    </message>
    <message>
        <source>Made at: </source>
        <translation>Gefertigt bei: </translation>
    </message>
    <message>
        <source>Glued-up</source>
        <translation>Verleimt</translation>
    </message>
    <message>
        <source>%1 x %2: %3, %4, %5 wide, %6 thick. %7</source>
        <translation>%1 × %2: %3, %4, %5 breit, %6 dick. %7</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation>Gleichgewichtsfeuchte (%)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Width change</source>
        <translation>Breitenänderung</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation>Dickenänderung</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Einschnitt</translation>
    </message>
    <message>
        <source>Width to cut</source>
        <translation>Zuschnittbreite</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>PieceResultsView</name>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>C&amp;ut List</source>
        <translation>&amp;Zuschnittliste</translation>
    </message>
    <message>
        <source>R&amp;esults</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
</context>
<context>
    <name>PieceWindow</name>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>Part 1</source>
        <translation>Teil 1</translation>
    </message>
    <message>
        <source>&amp;Add Part</source>
        <translation>Teil &amp;hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Piece</source>
        <translation>&amp;Neues Werkstück</translation>
    </message>
    <message>
        <source>&amp;Open Piece...</source>
        <translation>Werkstück ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Save &amp;CSV...</source>
        <translation>&amp;CSV speichern …</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Ergebnisse &amp;kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Teil</translation>
    </message>
    <message>
        <source>&amp;Duplicate Part</source>
        <translation>Teil &amp;duplizieren</translation>
    </message>
    <message>
        <source>&amp;Remove Part</source>
        <translation>Teil &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>(unnamed part)</source>
        <translation>(unbenanntes Teil)</translation>
    </message>
    <message>
        <source>Add a part to get its cut list.</source>
        <translation>Ein Teil hinzufügen, um seine Zuschnittliste zu erhalten.</translation>
    </message>
    <message>
        <source>Untitled piece</source>
        <translation>Unbenanntes Werkstück</translation>
    </message>
    <message>
        <source>Piece Planner</source>
        <translation>Werkstückplaner</translation>
    </message>
    <message>
        <source>Open Piece</source>
        <translation>Werkstück öffnen</translation>
    </message>
    <message>
        <source>Save Piece As</source>
        <translation>Werkstück speichern unter</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>Add Part</source>
        <translation>Teil hinzufügen</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>Duplicate Part</source>
        <translation>Teil duplizieren</translation>
    </message>
    <message>
        <source>Remove Part</source>
        <translation>Teil entfernen</translation>
    </message>
    <message>
        <source>Move Part Up</source>
        <translation>Teil nach oben</translation>
    </message>
    <message>
        <source>Move Part Down</source>
        <translation>Teil nach unten</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PlannerFormReader</name>
    <message>
        <source>%1 % moisture content</source>
        <translation>%1 % Holzfeuchte</translation>
    </message>
    <message>
        <source>%1 %2 and %3 % RH</source>
        <translation>%1 %2 und %3 % rF</translation>
    </message>
    <message>
        <source>%1 must be less than the opening width</source>
        <translation>%1 muss kleiner als die Öffnungsbreite sein</translation>
    </message>
    <message>
        <source>Give both a moisture content and a temperature.</source>
        <translation>Bitte eine Holzfeuchte und eine Temperatur angeben.</translation>
    </message>
    <message>
        <source>%1 gives no moisture content (%2)</source>
        <translation>%1 ergibt keine Holzfeuchte (%2)</translation>
    </message>
</context>
<context>
    <name>PlannerHelp</name>
    <message>
        <source>The Movement Planner follows one board through the seasons where it will live.

Species: type to filter the list; Custom takes radial and tangential shrinkage totals (percent, green to oven-dry).

Board: width and thickness in millimetres or inches. Inches accept decimals and fractions: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;. Results in inches show a decimal and a 1/64 fraction. Sizes and changes take the nearest 1/64; the answers you cut or mark to round the safe way: clearances, gaps, the peg&apos;s room and slot lengths round up to the next 1/64, widths to cut and the depth a panel keeps in its groove round down. They are worked out from the fractions as you mark them, so that the fractions add up: the depth a panel keeps from the clearance rounded up, a slot from the peg and the room on each side of it, each rounded up. A size rounded so says which way: a peg that is not a whole 1/64 (6 mm, 0.236&quot;) counts as the next 1/64 up, and the width a board grows to in an opening as the 1/64 below, beside its gap rounded up.

Cut: the growth rings meet the face at an angle θ (0 flatsawn, 45 riftsawn, 90 quartersawn). The width moves with S(θ) = S_T·cos²θ + S_R·sin²θ and the thickness with the complementary angle, S_T and S_R being the species&apos; tangential and radial totals. Source: J. D. MacLean, Effect of direction of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, USDA Forest Products Laboratory, Madison, Wisconsin, 1945.

Made at and Lives in: each state is a temperature and relative humidity, or a moisture content read with a meter. In the seasons table a row with a moisture content uses it, and its temperature and humidity are shown greyed as not used; clear the MC cell to use the climate. Add season copies the last row&apos;s climate, or its moisture content. To edit a cell, select it with the arrow keys and type, or press F2 or double-click it to change its text; Tab leaves the table. Moisture contents come from the Hailwood-Horrobin equation with the Wood Handbook&apos;s coefficients; lengths follow the linear shrinkage model between 30 % and oven-dry. The presets are the recommended average moisture contents for interior use of wood products in three regions of the United States, %1.

Design answers: the clearance to leave at each groove bottom for a floating panel (and whether the driest season pulls it out of a groove of the given depth); the slot length for a breadboard end&apos;s outermost pegs (peg diameter plus the movement at that peg&apos;s distance from the fixed centre peg) and where in its slot the peg goes at assembly, since the board rarely moves as far outward as inward from the day it is made; and the width to cut today so that the board fits an opening with a clearance at its widest.

Humidity for a moisture content: the relative humidity that keeps wood at a moisture content at a temperature, solved on the same equation.

Copy and Save CSV give the states as plain numbers, one to a column (with the 1/64 fraction of each length in a column of its own), and each state&apos;s climate or moisture content.</source>
        <translation>Der Bewegungsplaner begleitet ein Brett durch die Jahreszeiten an dem Ort, an dem es stehen wird.

Holzart: Tippen filtert die Liste; „Eigene“ nimmt das radiale und tangentiale Gesamtschwindmaß (Prozent, von frisch bis darrtrocken).

Brett: Breite und Dicke in Millimetern oder Zoll. Zoll nehmen Dezimalzahlen und Brüche an: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;. Ergebnisse in Zoll zeigen eine Dezimalzahl und einen Bruch in 1/64. Maße und Änderungen nehmen das nächste 1/64; was Sie schneiden oder anreißen, wird zur sicheren Seite gerundet: Spiele, Fugen, der Raum für den Dübel und Langlochlängen auf das nächste 1/64 aufgerundet, Zuschnittbreiten und die Tiefe, mit der eine Füllung in ihrer Nut bleibt, abgerundet. Diese Antworten werden aus den Brüchen berechnet, wie Sie sie anreißen, damit die Brüche in der Summe stimmen: die Tiefe, mit der eine Füllung in ihrer Nut bleibt, aus dem aufgerundeten Spiel, ein Langloch aus dem Dübel und dem Raum auf jeder Seite, jeweils aufgerundet. Ein so gerundetes Maß sagt, in welche Richtung: Ein Dübel, der kein ganzes 1/64 ist (6 mm, 0.236&quot;), zählt als das nächste 1/64 darüber, und die Breite, auf die ein Brett in einer Öffnung wächst, als das 1/64 darunter, neben seiner aufgerundeten Fuge.

Einschnitt: Die Jahrringe treffen die Fläche unter einem Winkel θ (0 Fladerschnitt, 45 Halbrift, 90 Riftschnitt). Die Breite arbeitet mit S(θ) = S_T·cos²θ + S_R·sin²θ, die Dicke mit dem Ergänzungswinkel; S_T und S_R sind das tangentiale und radiale Gesamtschwindmaß der Holzart. Quelle: J. D. MacLean, Effect of direction of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, USDA Forest Products Laboratory, Madison, Wisconsin, 1945.

Gefertigt bei und Steht in: Jeder Zustand ist eine Temperatur mit relativer Luftfeuchte oder eine mit dem Messgerät gemessene Holzfeuchte. In der Tabelle der Jahreszeiten gilt in einer Zeile mit Holzfeuchte diese, Temperatur und Luftfeuchte erscheinen grau als nicht verwendet; die HF-Zelle leeren, um das Klima zu verwenden. „Jahreszeit hinzufügen“ übernimmt das Klima oder die Holzfeuchte der letzten Zeile. Um eine Zelle zu bearbeiten, sie mit den Pfeiltasten wählen und tippen, oder F2 drücken bzw. doppelklicken, um ihren Text zu ändern; Tab verlässt die Tabelle. Die Holzfeuchten stammen aus der Hailwood-Horrobin-Gleichung mit den Koeffizienten des Wood Handbook; die Längen folgen dem linearen Schwindmodell zwischen 30 % und darrtrocken. Die Vorgaben sind die empfohlenen mittleren Holzfeuchten für Holzprodukte im Innenraum in drei Regionen der Vereinigten Staaten, %1.

Konstruktion: das Spiel, das am Nutgrund für eine schwimmende Füllung zu lassen ist (und ob die trockenste Jahreszeit sie aus einer Nut der angegebenen Tiefe zieht); die Langlochlänge für die äußersten Dübel einer Hirnleiste (Dübeldurchmesser plus die Bewegung im Abstand dieses Dübels vom festen mittleren Dübel) und wo im Langloch der Dübel beim Zusammenbau sitzt, da das Brett selten gleich weit nach außen wie nach innen arbeitet, gemessen vom Tag der Fertigung; und die heute zuzuschneidende Breite, damit das Brett bei seiner größten Breite mit Spiel in eine Öffnung passt.

Luftfeuchte für eine Holzfeuchte: die relative Luftfeuchte, die Holz bei einer Temperatur auf einer Holzfeuchte hält, gelöst mit derselben Gleichung.

„Kopieren“ und „CSV speichern“ geben die Zustände als einfache Zahlen aus, eine je Spalte (mit dem 1/64-Bruch jeder Länge in einer eigenen Spalte), dazu das Klima oder die Holzfeuchte jedes Zustands.</translation>
    </message>
</context>
<context>
    <name>PlannerInputs</name>
    <message>
        <source>Driest</source>
        <translation>Trockenste Zeit</translation>
    </message>
    <message>
        <source>Most humid</source>
        <translation>Feuchteste Zeit</translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation>Jahrringwinkel</translation>
    </message>
</context>
<context>
    <name>PlannerOutputs</name>
    <message>
        <source>Movement plan</source>
        <translation>Bewegungsplan</translation>
    </message>
    <message>
        <source>%1 %2.csv</source>
        <translation>%1 %2.csv</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Made at</source>
        <translation>Gefertigt bei</translation>
    </message>
    <message>
        <source> (no change)</source>
        <translation> (keine Änderung)</translation>
    </message>
    <message>
        <source> (swells)</source>
        <translation> (quillt)</translation>
    </message>
    <message>
        <source> (shrinks)</source>
        <translation> (schwindet)</translation>
    </message>
    <message>
        <source>%1 % moisture content</source>
        <translation>%1 % Holzfeuchte</translation>
    </message>
    <message>
        <source>%1 deg C, %2 % RH</source>
        <translation>%1 °C, %2 % rF</translation>
    </message>
    <message>
        <source>%1 deg F, %2 % RH</source>
        <translation>%1 °F, %2 % rF</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Temperature (deg C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (deg F)</source>
        <translation>Temperatur (°F)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Relative Luftfeuchte (%)</translation>
    </message>
    <message>
        <source>Moisture content given (%)</source>
        <translation>Angegebene Holzfeuchte (%)</translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation>Gleichgewichtsfeuchte (%)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Width change</source>
        <translation>Breitenänderung</translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation>Dickenänderung</translation>
    </message>
    <message>
        <source>%1 (fraction)</source>
        <translation>%1 (Bruch)</translation>
    </message>
    <message>
        <source>%1: radial %2 %, tangential %3 %</source>
        <translation>%1: radial %2 %, tangential %3 %</translation>
    </message>
    <message>
        <source>%1, growth rings at %2 deg to the face; the width moves with %3 % and the thickness with %4 % from green to oven-dry</source>
        <translation>%1, Jahrringe unter %2° zur Fläche; die Breite arbeitet von frisch bis darrtrocken mit %3 %, die Dicke mit %4 %</translation>
    </message>
    <message>
        <source>%1 wide, %2 thick</source>
        <translation>%1 breit, %2 dick</translation>
    </message>
    <message>
        <source>%1 (EMC %2 %)</source>
        <translation>%1 (Gleichgewichtsfeuchte %2 %)</translation>
    </message>
    <message>
        <source>Given as</source>
        <translation>Angegeben als</translation>
    </message>
    <message>
        <source>driest</source>
        <translation>trockenste Zeit</translation>
    </message>
    <message>
        <source>most humid</source>
        <translation>feuchteste Zeit</translation>
    </message>
    <message>
        <source>%1 in width between %2 and %3</source>
        <translation>%1 in der Breite zwischen %2 und %3</translation>
    </message>
    <message>
        <source>Leave %1 at each groove bottom: the panel grows %1 each side by %2</source>
        <translation>%1 Spiel an jedem Nutgrund lassen: Die Füllung wächst bis %2 je Seite um %1</translation>
    </message>
    <message>
        <source>The panel never grows wider than it is made, so it needs no room at the groove bottoms</source>
        <translation>Die Füllung wird nie breiter als bei der Fertigung und braucht daher kein Spiel am Nutgrund</translation>
    </message>
    <message>
        <source>%1. Give the groove depth to check the driest season.</source>
        <translation>%1. Die Nuttiefe angeben, um die trockenste Jahreszeit zu prüfen.</translation>
    </message>
    <message>
        <source>%1. Warning: by %2 it shrinks %3 each side and pulls out of the %4 groove; cut the groove deeper.</source>
        <translation>%1. Warnung: Bis %2 schwindet sie je Seite um %3 und zieht sich aus der %4 tiefen Nut; die Nut tiefer schneiden.</translation>
    </message>
    <message>
        <source>%1. Warning: its edges do not reach into the %2 groove; cut the groove deeper.</source>
        <translation>%1. Warnung: Ihre Kanten reichen nicht in die %2 tiefe Nut; die Nut tiefer schneiden.</translation>
    </message>
    <message>
        <source>%1; by %2 it shrinks %3 each side and each edge still sits %4 in the %5 groove.</source>
        <translation>%1; bis %2 schwindet sie je Seite um %3, und jede Kante sitzt noch %4 in der %5 tiefen Nut.</translation>
    </message>
    <message>
        <source>%1; it never gets narrower than it is made, and each edge sits %2 in the %3 groove.</source>
        <translation>%1; sie wird nie schmaler als bei der Fertigung, und jede Kante sitzt %2 in der %3 tiefen Nut.</translation>
    </message>
    <message>
        <source>Give the peg diameter and the outer peg&apos;s distance from the centre peg.</source>
        <translation>Den Dübeldurchmesser und den Abstand des äußeren Dübels vom mittleren Dübel angeben.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg with no room for movement: at %3 from the fixed centre peg the board hardly moves.</source>
        <translation>Die äußersten Langlöcher %1 lang machen: der %2-Dübel ohne Raum für Bewegung: %3 vom festen mittleren Dübel arbeitet das Brett kaum.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its centre side; set each peg against the slot&apos;s outer end. At %4 from the fixed centre peg the board only moves outward, %5 by %6.</source>
        <translation>Die äußersten Langlöcher %1 lang machen: der %2-Dübel plus %3 Raum zur Mitte hin; jeden Dübel an das äußere Ende des Langlochs setzen. %4 vom festen mittleren Dübel arbeitet das Brett nur nach außen, %5 bis %6.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its outer side; set each peg against the slot&apos;s centre-side end. At %4 from the fixed centre peg the board only moves inward, %5 by %6.</source>
        <translation>Die äußersten Langlöcher %1 lang machen: der %2-Dübel plus %3 Raum nach außen; jeden Dübel an das mittenseitige Ende des Langlochs setzen. %4 vom festen mittleren Dübel arbeitet das Brett nur nach innen, %5 bis %6.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its centre side and %4 on its outer side. At %5 from the fixed centre peg the board moves %6 outward by %7 and %8 inward by %9.</source>
        <translation>Die äußersten Langlöcher %1 lang machen: der %2-Dübel plus %3 Raum zur Mitte hin und %4 nach außen. %5 vom festen mittleren Dübel arbeitet das Brett bis %7 um %6 nach außen und bis %9 um %8 nach innen.</translation>
    </message>
    <message>
        <source>Give the opening width to get the width to cut.</source>
        <translation>Die Öffnungsbreite angeben, um die Zuschnittbreite zu erhalten.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: it is at its widest now, leaving %2 in the %3 opening.</source>
        <translation>Heute %1 breit zuschneiden: Es ist jetzt am breitesten und lässt %2 in der %3 breiten Öffnung.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: by %2 it grows to %3, leaving %4 in the %5 opening.</source>
        <translation>Heute %1 breit zuschneiden: Bis %2 wächst es auf %3 und lässt %4 in der %5 breiten Öffnung.</translation>
    </message>
    <message>
        <source>%1 % is out of reach at %2: even 100 % RH keeps wood at %3 %.</source>
        <translation>%1 % ist bei %2 nicht erreichbar: Selbst 100 % rF halten Holz bei %3 %.</translation>
    </message>
    <message>
        <source>%1 % is out of reach: no air keeps wood below 0 %.</source>
        <translation>%1 % ist nicht erreichbar: Keine Luft hält Holz unter 0 %.</translation>
    </message>
    <message>
        <source>Wood stays at %1 % moisture content at %2 in %3 % RH.</source>
        <translation>Holz bleibt bei %2 und %3 % rF auf %1 % Holzfeuchte.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Einschnitt</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Climate log</source>
        <translation>Klimaprotokoll</translation>
    </message>
    <message>
        <source>Seasonal swing</source>
        <translation>Jahreszeitliche Schwankung</translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation>Füllung in einer Nut</translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation>Hirnleiste</translation>
    </message>
    <message>
        <source>Fit an opening</source>
        <translation>In eine Öffnung einpassen</translation>
    </message>
    <message>
        <source>Humidity for a moisture content</source>
        <translation>Luftfeuchte für eine Holzfeuchte</translation>
    </message>
    <message>
        <source>, rounded up)</source>
        <translation>, aufgerundet)</translation>
    </message>
    <message>
        <source>, rounded down)</source>
        <translation>, abgerundet)</translation>
    </message>
</context>
<context>
    <name>PlannerResultsView</name>
    <message>
        <source>Check: %1.</source>
        <translation>Prüfen: %1.</translation>
    </message>
    <message>
        <source>Seasonal swing: %1.</source>
        <translation>Jahreszeitliche Schwankung: %1.</translation>
    </message>
    <message>
        <source>Panel in a groove: %1</source>
        <translation>Füllung in einer Nut: %1</translation>
    </message>
    <message>
        <source>Breadboard end: %1</source>
        <translation>Hirnleiste: %1</translation>
    </message>
    <message>
        <source>Fit an opening: %1</source>
        <translation>In eine Öffnung einpassen: %1</translation>
    </message>
</context>
<context>
    <name>PlannerUnits</name>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatur (%1)</translation>
    </message>
    <message>
        <source>At temperature (%1)</source>
        <translation>Bei Temperatur (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Derzeit ist kein Standarddrucker gewählt</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Vorgang vom gewählten Drucker nicht unterstützt</translation>
    </message>
    <message>
        <source>The print system refused the job: %1</source>
        <translation>Das Drucksystem hat den Auftrag abgelehnt: %1</translation>
    </message>
    <message>
        <source>The print system aborted the job</source>
        <translation>Das Drucksystem hat den Auftrag abgebrochen</translation>
    </message>
    <message>
        <source>The print job was cancelled</source>
        <translation>Der Druckauftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>The font is too large to print</source>
        <translation>Die Schrift ist zu groß zum Drucken</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Movement Planner: shop card</source>
        <translation>Bewegungsplaner: Werkstattkarte</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation>Jahrringwinkel</translation>
    </message>
    <message>
        <source>Tarvello pieces (*.tarvello)</source>
        <translation>Tarvello-Werkstücke (*.tarvello)</translation>
    </message>
    <message>
        <source>Part %1 (&quot;%2&quot;): %3 %4</source>
        <translation>Teil %1 („%2“): %3 %4</translation>
    </message>
    <message>
        <source>Width through the seasons</source>
        <translation>Breite über die Jahreszeiten</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Breite (Zoll)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Width in each season</source>
        <translation>Breite in jeder Jahreszeit</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Gefertigt bei</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Tarvello. Width moves with S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, FPL report R1473); moisture contents from the Wood Handbook&apos;s sorption equation. Fractions of an inch: clearances, gaps and slots rounded up, widths to cut rounded down.</source>
        <translation>Tarvello. Die Breite arbeitet mit S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, FPL-Bericht R1473); Holzfeuchten aus der Sorptionsgleichung des Wood Handbook. Zollbrüche: Spiele, Fugen und Langlöcher aufgerundet, Zuschnittbreiten abgerundet.</translation>
    </message>
    <message>
        <source>This printout is %1 pages long. Print it?</source>
        <translation>Dieser Ausdruck ist %1 Seiten lang. Drucken?</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken …</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>RH --&gt;</source>
        <translation>rF --&gt;</translation>
    </message>
    <message>
        <source>Initial Temperature = %1</source>
        <translation>Anfangstemperatur = %1</translation>
    </message>
    <message>
        <source>Initial Relative Humidity = %1%</source>
        <translation>Relative Luftfeuchte am Anfang = %1%</translation>
    </message>
    <message>
        <source>Initial Equilibrium Moisture Content = %1</source>
        <translation>Gleichgewichtsfeuchte am Anfang = %1</translation>
    </message>
    <message>
        <source>Initial to Final Shrinkage for %1</source>
        <translation>Schwinden vom Anfangs- zum Endzustand für %1</translation>
    </message>
    <message>
        <source>INITIAL CONDITIONS:</source>
        <translation>ANFANGSZUSTAND:</translation>
    </message>
    <message>
        <source>Initial Temperature: %1</source>
        <translation>Anfangstemperatur: %1</translation>
    </message>
    <message>
        <source>Initial Relative Humidity: %1%</source>
        <translation>Relative Luftfeuchte am Anfang: %1%</translation>
    </message>
    <message>
        <source>Initial Equilibrium Moisture Content: %1%</source>
        <translation>Gleichgewichtsfeuchte am Anfang: %1%</translation>
    </message>
    <message>
        <source>Initial Radial Length: %1</source>
        <translation>Radiale Länge am Anfang: %1</translation>
    </message>
    <message>
        <source>Initial Tangential Length: %1</source>
        <translation>Tangentiale Länge am Anfang: %1</translation>
    </message>
    <message>
        <source>FINAL CONDITIONS:</source>
        <translation>ENDZUSTAND:</translation>
    </message>
    <message>
        <source>Final Temperature: %1</source>
        <translation>Endtemperatur: %1</translation>
    </message>
    <message>
        <source>Final Relative Humidity: %1%</source>
        <translation>Relative Luftfeuchte am Ende: %1%</translation>
    </message>
    <message>
        <source>Final Equilibrium Moisture Content: %1%</source>
        <translation>Gleichgewichtsfeuchte am Ende: %1%</translation>
    </message>
    <message>
        <source>Final Radial Length: %1</source>
        <translation>Radiale Länge am Ende: %1</translation>
    </message>
    <message>
        <source>Final Tangential Length: %1</source>
        <translation>Tangentiale Länge am Ende: %1</translation>
    </message>
    <message>
        <source>ESTIMATED SHRINKAGE:</source>
        <translation>GESCHÄTZTES SCHWINDEN:</translation>
    </message>
    <message>
        <source>Change in Radial Length: %1</source>
        <translation>Änderung der radialen Länge: %1</translation>
    </message>
    <message>
        <source>Change in Tangential Length: %1</source>
        <translation>Änderung der tangentialen Länge: %1</translation>
    </message>
    <message>
        <source>Estimated Radial Length Change for %1</source>
        <translation>Geschätzte radiale Längenänderung für %1</translation>
    </message>
    <message>
        <source>Initial Radial Length = %1</source>
        <translation>Radiale Länge am Anfang = %1</translation>
    </message>
    <message>
        <source>Estimated Tangential Length Change for %1</source>
        <translation>Geschätzte tangentiale Längenänderung für %1</translation>
    </message>
    <message>
        <source>Initial Tangential Length = %1</source>
        <translation>Tangentiale Länge am Anfang = %1</translation>
    </message>
    <message>
        <source>Estimated Equilibrium Moisture Content as a Function of Temperature and Relative Humidity</source>
        <translation>Geschätzte Gleichgewichtsfeuchte in Abhängigkeit von Temperatur und relativer Luftfeuchte</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Estimated Wood Movement</source>
        <translation>Geschätzte Holzbewegung</translation>
    </message>
    <message>
        <source>Selected Wood:</source>
        <translation>Holzart:</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Moisture Content (%)</source>
        <translation>Holzfeuchte (%)</translation>
    </message>
    <message>
        <source>Initial Radial Length</source>
        <translation>Radiale Länge</translation>
    </message>
    <message>
        <source>Init Tangential Length</source>
        <translation>Tangentiale Länge</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Final Radial Length</source>
        <translation>Radiale Länge</translation>
    </message>
    <message>
        <source>Final Tangential Length</source>
        <translation>Tangentiale Länge</translation>
    </message>
    <message>
        <source>Radial Change</source>
        <translation>Radiale Änderung</translation>
    </message>
    <message>
        <source>Tangential Change</source>
        <translation>Tangent. Änderung</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Selected wood</source>
        <translation>Gewählte Holzart</translation>
    </message>
    <message>
        <source>Initial moisture content (%)</source>
        <translation>Holzfeuchte am Anfang (%)</translation>
    </message>
    <message>
        <source>Initial radial length</source>
        <translation>Radiale Länge am Anfang</translation>
    </message>
    <message>
        <source>Initial tangential length</source>
        <translation>Tangentiale Länge am Anfang</translation>
    </message>
    <message>
        <source>Final moisture content (%)</source>
        <translation>Holzfeuchte am Ende (%)</translation>
    </message>
    <message>
        <source>Final radial length</source>
        <translation>Radiale Länge am Ende</translation>
    </message>
    <message>
        <source>Final tangential length</source>
        <translation>Tangentiale Länge am Ende</translation>
    </message>
    <message>
        <source>Radial change</source>
        <translation>Radiale Änderung</translation>
    </message>
    <message>
        <source>Tangential change</source>
        <translation>Tangentiale Änderung</translation>
    </message>
</context>
<context>
    <name>SeasonChartView</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 by season: %2; %3 %4</source>
        <translation>%1 nach Jahreszeit: %2; %3 %4</translation>
    </message>
</context>
<context>
    <name>SeasonsEditor</name>
    <message>
        <source>Season %1</source>
        <translation>Jahreszeit %1</translation>
    </message>
    <message>
        <source>Not used: this season is given by its moisture content. Clear the MC cell to use the temperature and humidity.</source>
        <translation>Nicht verwendet: Diese Jahreszeit ist durch ihre Holzfeuchte gegeben. Die HF-Zelle leeren, um Temperatur und Luftfeuchte zu verwenden.</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht verwendet</translation>
    </message>
    <message>
        <source>%1 moisture content</source>
        <translation>%1 Holzfeuchte</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1 Temperatur</translation>
    </message>
    <message>
        <source>%1 relative humidity</source>
        <translation>%1 relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatur (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ShrinkageGraphDialog</name>
    <message>
        <source>Estimated Shrinkage</source>
        <translation>Geschätztes Schwinden</translation>
    </message>
    <message>
        <source>Shrinkage graph</source>
        <translation>Schwindgrafik</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Estimated Length Change for %1 from %2  @ RH of %3%  to %4</source>
        <translation>Geschätzte Längenänderung für %1 von %2  @ rF %3%  bis %4</translation>
    </message>
    <message>
        <source>Estimated Length Change for %1 from EMC of%2%  to %3</source>
        <translation>Geschätzte Längenänderung für %1 von Gleichgewichtsfeuchte %2%  bis %3</translation>
    </message>
    <message>
        <source>Relative Humidity (%)</source>
        <translation>Relative Luftfeuchte (%)</translation>
    </message>
    <message>
        <source>Estimated Change in Length</source>
        <translation>Geschätzte Längenänderung</translation>
    </message>
    <message>
        <source>Radial (Initial Length %1)</source>
        <translation>Radial (Anfangslänge %1)</translation>
    </message>
    <message>
        <source>Tangential (Initial Length %1)</source>
        <translation>Tangential (Anfangslänge %1)</translation>
    </message>
</context>
<context>
    <name>ShrinkageTableDialog</name>
    <message>
        <source>Estimated Shrinkage Table</source>
        <translation>Tabelle des geschätzten Schwindens</translation>
    </message>
    <message>
        <source>Estimated Radial Length Change for</source>
        <translation>Geschätzte radiale Längenänderung für</translation>
    </message>
    <message>
        <source>Initial Radial Length:</source>
        <translation>Radiale Länge am Anfang:</translation>
    </message>
    <message>
        <source>Estimated Tangential Length Change for</source>
        <translation>Geschätzte tangentiale Längenänderung für</translation>
    </message>
    <message>
        <source>Initial Tangential Length:</source>
        <translation>Tangentiale Länge am Anfang:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Radial length change</source>
        <translation>Radiale Längenänderung</translation>
    </message>
    <message>
        <source>Tangential length change</source>
        <translation>Tangentiale Längenänderung</translation>
    </message>
    <message>
        <source>RH --&gt;</source>
        <translation>rF --&gt;</translation>
    </message>
    <message>
        <source>Initial Temperature: %1 %2,      Initial RH: %3%</source>
        <translation>Anfangstemperatur: %1 %2,      rF am Anfang: %3%</translation>
    </message>
    <message>
        <source>Initial Equilibrium Moisture Content: %1%</source>
        <translation>Gleichgewichtsfeuchte am Anfang: %1%</translation>
    </message>
</context>
<context>
    <name>SpeciesFile</name>
    <message>
        <source>%1 is larger than 16 MB: no species file is that large, so it was not read</source>
        <translation>%1 ist größer als 16 MB: Keine Holzartendatei ist so groß, daher wurde sie nicht gelesen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>WoodSpeciesPicker</name>
    <message>
        <source>Domestic hardwoods</source>
        <translation>Heimische Laubhölzer</translation>
    </message>
    <message>
        <source>Domestic softwoods</source>
        <translation>Heimische Nadelhölzer</translation>
    </message>
    <message>
        <source>Imported woods</source>
        <translation>Importhölzer</translation>
    </message>
    <message>
        <source>Custom (type the radial and tangential totals)</source>
        <translation>Eigene (radiales und tangentiales Gesamtschwindmaß eingeben)</translation>
    </message>
    <message>
        <source>%1 (%2; R %3 %, T %4 %)</source>
        <translation>%1 (%2; R %3 %, T %4 %)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Pick a species from the list, or Custom</source>
        <translation>Eine Holzart aus der Liste wählen oder „Eigene“</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TableCsv</name>
    <message>
        <source>Temperature (deg C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (deg F)</source>
        <translation>Temperatur (°F)</translation>
    </message>
    <message>
        <source>RH %1%</source>
        <translation>rF %1%</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>Tarvello User Guide</source>
        <translation>Tarvello-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>qrc:/help/userguide.html</source>
        <extracomment>The user guide&apos;s page in this language: qrc:/help/userguide_&lt;language&gt;.html</extracomment>
        <translation>qrc:/help/userguide_de.html</translation>
    </message>
</context>
<context>
    <name>XYGraph</name>
    <message>
        <source>MAX/MIN VALUES INCONSISTENT</source>
        <translation>MAX/MIN-WERTE WIDERSPRÜCHLICH</translation>
    </message>
    <message>
        <source>, from %1 to %2</source>
        <translation>, von %1 bis %2</translation>
    </message>
    <message>
        <source>Horizontal axis: %1</source>
        <translation>Waagerechte Achse: %1</translation>
    </message>
    <message>
        <source>Vertical axis: %1</source>
        <translation>Senkrechte Achse: %1</translation>
    </message>
    <message>
        <source>Legend: %1.</source>
        <translation>Legende: %1.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 Punkt</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
</context>
</TS>
