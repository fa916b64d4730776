<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Copyright © 2026 les développeurs de Tarvello</translation>
    </message>
    <message>
        <source>Free to distribute and to use for non-commercial purposes.</source>
        <translation>Libre de diffusion et d’utilisation à des fins non commerciales.</translation>
    </message>
</context>
<context>
    <name>ClimateLog</name>
    <message>
        <source>No lines skipped</source>
        <translation>Aucune ligne ignorée</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>ligne %1, %2</translation>
    </message>
    <message>
        <source>Skipped %1 line: %2</source>
        <translation>%1 ligne ignorée : %2</translation>
    </message>
    <message>
        <source>Skipped %1 lines: %2</source>
        <translation>%1 lignes ignorées : %2</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation> ; et %1 de plus</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a plain file.</source>
        <translation>Le fichier ne peut pas être lu : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GB, more than a log of years of readings.</source>
        <translation>Le fichier dépasse 1 Go, plus qu’un relevé de plusieurs années de mesures.</translation>
    </message>
    <message>
        <source>The file is not text: it cannot be a CSV export of a log.</source>
        <translation>Le fichier n’est pas du texte : ce ne peut pas être un export CSV d’un relevé.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 %2 is not a number</source>
        <translation>%1 %2 n’est pas un nombre</translation>
    </message>
    <message>
        <source>temperature %1 is outside %2 to %3</source>
        <translation>la température %1 est hors de %2 à %3</translation>
    </message>
    <message>
        <source>time is missing</source>
        <translation>l’heure manque</translation>
    </message>
    <message>
        <source>time %1 is not a time</source>
        <translation>l’heure %1 n’est pas une heure</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>température</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>humidité</translation>
    </message>
    <message>
        <source>humidity %1 is outside 0 to 100 %</source>
        <translation>l’humidité %1 est hors de 0 à 100 %</translation>
    </message>
    <message>
        <source>the date is not a date when read day first</source>
        <translation>la date n’en est pas une lue jour en premier</translation>
    </message>
    <message>
        <source>the date is not a date when read month first</source>
        <translation>la date n’en est pas une lue mois en premier</translation>
    </message>
    <message>
        <source>The history has no sensor named &quot;%1&quot; or none named &quot;%2&quot;.</source>
        <translation>L’historique n’a pas de capteur nommé « %1 » ou aucun nommé « %2 ».</translation>
    </message>
    <message>
        <source>The history does not hold both a temperature and a humidity sensor with numbers.</source>
        <translation>L’historique ne contient pas à la fois un capteur de température et un capteur d’humidité avec des nombres.</translation>
    </message>
    <message>
        <source>The file has no data below its header line.</source>
        <translation>Le fichier n’a aucune donnée sous sa ligne d’en-tête.</translation>
    </message>
    <message>
        <source>Only %1 of %2 data lines could be read. %3.</source>
        <translation>Seules %1 des %2 lignes de données ont pu être lues. %3.</translation>
    </message>
    <message>
        <source> The header line names its columns; the time, the temperature and the relative humidity are found by words such as &quot;time&quot;, &quot;temperature&quot; and &quot;humidity&quot;.</source>
        <translation> La ligne d’en-tête nomme les colonnes ; l’heure, la température et l’humidité relative sont reconnues à des mots comme « time », « temperature » et « humidity ».</translation>
    </message>
    <message>
        <source>The file has no time column.</source>
        <translation>Le fichier n’a pas de colonne d’heure.</translation>
    </message>
    <message>
        <source>The file has no temperature column.</source>
        <translation>Le fichier n’a pas de colonne de température.</translation>
    </message>
    <message>
        <source>The file has no relative humidity column.</source>
        <translation>Le fichier n’a pas de colonne d’humidité relative.</translation>
    </message>
    <message>
        <source>Smoothing: %1 days, exponential; a board&apos;s width follows the slow average of the climate, not its daily swings (Wood Handbook, FPL-GTR-190, 2010)</source>
        <translation>Lissage : %1 jours, exponentiel ; la largeur d’une planche suit la moyenne lente du climat, pas ses variations quotidiennes (Wood Handbook, FPL-GTR-190, 2010)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 days)</source>
        <translation>Période : du %1 au %2 (%3 jours)</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Mesures : %1</translation>
    </message>
    <message>
        <source>Temperature unit: %1, from the column &quot;%2&quot;</source>
        <translation>Unité de température : %1, d’après la colonne « %2 »</translation>
    </message>
    <message>
        <source>Temperature unit: %1, as given</source>
        <translation>Unité de température : %1, telle qu’indiquée</translation>
    </message>
    <message>
        <source>day-first</source>
        <translation>jour en premier</translation>
    </message>
    <message>
        <source>month-first</source>
        <translation>mois en premier</translation>
    </message>
    <message>
        <source>Dates: %1, as the file&apos;s dates show</source>
        <translation>Dates : %1, comme le montrent les dates du fichier</translation>
    </message>
    <message>
        <source>Dates: %1, as given</source>
        <translation>Dates : %1, tel qu’indiqué</translation>
    </message>
    <message>
        <source>Dates: %1, assumed: no date in the file tells the order</source>
        <translation>Dates : %1, supposé : aucune date du fichier n’indique l’ordre</translation>
    </message>
    <message>
        <source>Sensors: %1 and %2</source>
        <translation>Capteurs : %1 et %2</translation>
    </message>
    <message>
        <source>Merged: %1 reading into another of the same time</source>
        <translation>Fusionnées : %1 mesure avec une autre de la même heure</translation>
    </message>
    <message>
        <source>Merged: %1 readings into another of the same time</source>
        <translation>Fusionnées : %1 mesures avec d’autres de la même heure</translation>
    </message>
    <message>
        <source>Seasons: none; the log covers %1 days, too short to show a season (at least %2 days with this smoothing)</source>
        <translation>Saisons : aucune ; le relevé couvre %1 jours, trop peu pour montrer une saison (au moins %2 jours avec ce lissage)</translation>
    </message>
    <message>
        <source>Driest: %1 % on %2</source>
        <translation>Plus sec : %1 % le %2</translation>
    </message>
    <message>
        <source>Most humid: %1 % on %2</source>
        <translation>Plus humide : %1 % le %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Mean temperature (%1)</source>
        <translation>Température moyenne (%1)</translation>
    </message>
    <message>
        <source>Mean RH (%)</source>
        <translation>HR moyenne (%)</translation>
    </message>
    <message>
        <source>Mean EMC (%)</source>
        <translation>Humidité d’équilibre moyenne (%)</translation>
    </message>
    <message>
        <source>Lowest EMC (%)</source>
        <translation>Humidité d’équilibre minimale (%)</translation>
    </message>
    <message>
        <source>Highest EMC (%)</source>
        <translation>Humidité d’équilibre maximale (%)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>ClimateLogLoader</name>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading the climate log</source>
        <translation>Lecture du relevé climatique</translation>
    </message>
    <message>
        <source>%1 cannot be read as a climate log. %2</source>
        <translation>%1 ne peut pas être lu comme relevé climatique. %2</translation>
    </message>
    <message>
        <source>Which sensor of %1 measures the temperature?</source>
        <translation>Quel capteur de %1 mesure la température ?</translation>
    </message>
    <message>
        <source>Which sensor of %1 measures the relative humidity?</source>
        <translation>Quel capteur de %1 mesure l’humidité relative ?</translation>
    </message>
    <message>
        <source>%1 does not say the unit of its temperatures. Read them in (the values suggest %2):</source>
        <translation>%1 n’indique pas l’unité de ses températures. Les lire en (les valeurs suggèrent des %2) :</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>degrés Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>degrés Fahrenheit</translation>
    </message>
    <message>
        <source>No date in %1 tells whether its dates, such as 03/04/2025, are month or day first. Read them:</source>
        <translation>Aucune date de %1 n’indique si ses dates, comme 03/04/2025, commencent par le mois ou par le jour. Les lire :</translation>
    </message>
    <message>
        <source>Month first (03/04 is March 4th)</source>
        <translation>Mois en premier (03/04 est le 4 mars)</translation>
    </message>
    <message>
        <source>Day first (03/04 is 3 April)</source>
        <translation>Jour en premier (03/04 est le 3 avril)</translation>
    </message>
</context>
<context>
    <name>ClimateLogPanel</name>
    <message>
        <source>Read a logger file...</source>
        <translation>Lire un fichier d’enregistreur…</translation>
    </message>
    <message>
        <source>Close log</source>
        <translation>Fermer le relevé</translation>
    </message>
    <message>
        <source>Seasons from the log:</source>
        <translation>Saisons du relevé :</translation>
    </message>
    <message>
        <source>Smoothing:</source>
        <translation>Lissage :</translation>
    </message>
    <message>
        <source>Read a logger file</source>
        <translation>Lire un fichier d’enregistreur</translation>
    </message>
    <message>
        <source>Read a year of temperature and humidity from a hygrometer, data logger or home-automation export (CSV), and plan from the climate it measured.</source>
        <translation>Lire une année de température et d’humidité d’un hygromètre, d’un enregistreur ou d’un export domotique (CSV), et planifier avec le climat mesuré.</translation>
    </message>
    <message>
        <source>Close the climate log</source>
        <translation>Fermer le relevé climatique</translation>
    </message>
    <message>
        <source>Climate log</source>
        <translation>Relevé climatique</translation>
    </message>
    <message>
        <source>Driest and most humid</source>
        <translation>Plus sec et plus humide</translation>
    </message>
    <message>
        <source>Monthly means</source>
        <translation>Moyennes mensuelles</translation>
    </message>
    <message>
        <source>Seasons from the log</source>
        <translation>Saisons du relevé</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Smoothing time in days</source>
        <translation>Durée de lissage en jours</translation>
    </message>
    <message>
        <source>How slowly the board follows the climate: the time constant of the moving average of the moisture content, 1 to 60 days.</source>
        <translation>La lenteur avec laquelle la planche suit le climat : la constante de temps de la moyenne glissante de l’humidité du bois, de 1 à 60 jours.</translation>
    </message>
    <message>
        <source>Climate logs (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Relevés climatiques (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Or read the seasons from a log of the place: a CSV export of a hygrometer, a data logger or a home-automation history.</source>
        <translation>Ou lire les saisons dans un relevé du lieu : un export CSV d’hygromètre, d’enregistreur ou d’historique domotique.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 (%4 days), %5 readings in %6.</source>
        <translation>%1 : du %2 au %3 (%4 jours), %5 mesures en %6.</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>degrés Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Too short to show a season: a log needs at least %1 days with %2 days&apos; smoothing; the seasons are left as they were.</source>
        <translation>Trop court pour montrer une saison : un relevé doit couvrir au moins %1 jours avec un lissage de %2 jours ; les saisons restent inchangées.</translation>
    </message>
    <message>
        <source>Driest %1 % on %2; most humid %3 % on %4.</source>
        <translation>Plus sec %1 % le %2 ; plus humide %3 % le %4.</translation>
    </message>
    <message>
        <source>%1, %2 to %3, %4 readings, %5; EMC smoothed over %6 days (Wood Handbook, FPL-GTR-190, 2010)</source>
        <translation>%1, du %2 au %3, %4 mesures, %5 ; humidité d’équilibre lissée sur %6 jours (Wood Handbook, FPL-GTR-190, 2010)</translation>
    </message>
    <message>
        <source>Driest (%1)</source>
        <translation>Saison sèche (%1)</translation>
    </message>
    <message>
        <source>Most humid (%1)</source>
        <translation>Saison humide (%1)</translation>
    </message>
</context>
<context>
    <name>ClimateYearChart</name>
    <message>
        <source>Chart of the year&apos;s moisture content and board width</source>
        <translation>Graphique de l’humidité du bois et de la largeur de la planche sur l’année</translation>
    </message>
    <message>
        <source>No climate log read.</source>
        <translation>Aucun relevé climatique lu.</translation>
    </message>
    <message>
        <source>From %1 to %2. Smoothed moisture content from %3 % around %4 to %5 % around %6.</source>
        <translation>Du %1 au %2. Humidité du bois lissée de %3 % vers le %4 à %5 % vers le %6.</translation>
    </message>
    <message>
        <source> Made at %1 % moisture content; board width from %2 to %3 %4.</source>
        <translation> Fabriqué à %1 % d’humidité ; largeur de la planche de %2 à %3 %4.</translation>
    </message>
    <message>
        <source>No climate log read</source>
        <translation>Aucun relevé climatique lu</translation>
    </message>
    <message>
        <source>Moisture content (%): each reading faintly, smoothed as a line</source>
        <translation>Humidité du bois (%) : chaque mesure en pâle, lissée en ligne</translation>
    </message>
    <message>
        <source>made at %1 %</source>
        <translation>fabriqué à %1 %</translation>
    </message>
    <message>
        <source>Board width (%1)</source>
        <translation>Largeur de la planche (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How much wood swells or shrinks when the climate changes.

Without options the windows open; a climate log named (FILE.csv) opens in the movement planner, a piece (FILE.tarvello) in the piece planner. --summary reads a climate log and prints its summary, --report reads a piece and prints its results; both end with exit status 0 when the file is read, 2 when it is refused, 1 when the arguments are wrong, 3 when their output cannot be written.</source>
        <translation>De combien le bois gonfle ou se rétracte quand le climat change.

Sans option, les fenêtres s’ouvrent ; un relevé climatique nommé (FILE.csv) s’ouvre dans le planificateur de mouvement, un ouvrage (FILE.tarvello) dans le planificateur d’ouvrage. --summary lit un relevé climatique et affiche son résumé, --report lit un ouvrage et affiche ses résultats ; tous deux se terminent avec le code de sortie 0 quand le fichier est lu, 2 quand il est refusé, 1 quand les arguments sont erronés, 3 quand leur sortie ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1.</source>
        <translation>Impossible d’écrire sur la sortie standard : %1.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et se termine.</translation>
    </message>
    <message>
        <source>Reads the climate log FILE (a CSV export of a hygrometer, a data logger or a home-automation history) and prints the period, the readings, the unit, the skipped lines, the driest and most humid moisture content and the monthly table.</source>
        <translation>Lit le relevé climatique FILE (un export CSV d’un hygromètre, d’un enregistreur ou d’un historique domotique) et affiche la période, les mesures, l’unité, les lignes ignorées, l’humidité du bois la plus sèche et la plus humide et le tableau mensuel.</translation>
    </message>
    <message>
        <source>The log&apos;s temperature unit when its header does not say: C or F.</source>
        <translation>L’unité de température du relevé quand son en-tête ne la donne pas : C ou F.</translation>
    </message>
    <message>
        <source>The time over which the board follows the climate, from 1 to 60 days (7 when not given).</source>
        <translation>La durée sur laquelle la planche suit le climat, de 1 à 60 jours (7 si elle n’est pas donnée).</translation>
    </message>
    <message>
        <source>Reads dates such as 03/04/2025 day first where the log cannot tell (month first when not given).</source>
        <translation>Lit les dates comme 03/04/2025 jour en premier là où le relevé ne permet pas de le savoir (mois en premier sinon).</translation>
    </message>
    <message>
        <source>A home-automation history&apos;s temperature and humidity sensors, where their names do not tell them apart.</source>
        <translation>Les capteurs de température et d’humidité d’un historique domotique, là où leurs noms ne permettent pas de les distinguer.</translation>
    </message>
    <message>
        <source>Reads the piece PIECE (a .tarvello file) and prints its climate, its cut list and the design answers.</source>
        <translation>Lit l’ouvrage PIECE (un fichier .tarvello) et affiche son climat, sa liste de débit et les réponses de conception.</translation>
    </message>
    <message>
        <source>With --summary: prints only the monthly table, as CSV. With --report: prints every part in every state, as CSV.</source>
        <translation>Avec --summary : n’affiche que le tableau mensuel, en CSV. Avec --report : affiche chaque pièce dans chaque état, en CSV.</translation>
    </message>
    <message>
        <source>A climate log (.csv) to open in the movement planner, or a piece (.tarvello) to open in the piece planner.</source>
        <translation>Un relevé climatique (.csv) à ouvrir dans le planificateur de mouvement, ou un ouvrage (.tarvello) à ouvrir dans le planificateur d’ouvrage.</translation>
    </message>
    <message>
        <source>--report goes with --csv only.</source>
        <translation>--report ne va qu’avec --csv.</translation>
    </message>
    <message>
        <source>--report reads one file: %1 is one too many.</source>
        <translation>--report lit un seul fichier : %1 est de trop.</translation>
    </message>
    <message>
        <source>--unit, --smoothing-days, --day-first and --sensors go with --summary.</source>
        <translation>--unit, --smoothing-days, --day-first et --sensors vont avec --summary.</translation>
    </message>
    <message>
        <source>--csv goes with --summary or --report.</source>
        <translation>--csv va avec --summary ou --report.</translation>
    </message>
    <message>
        <source>--summary reads one file: %1 is one too many.</source>
        <translation>--summary lit un seul fichier : %1 est de trop.</translation>
    </message>
    <message>
        <source>--unit is C or F, not %1.</source>
        <translation>--unit vaut C ou F, pas %1.</translation>
    </message>
    <message>
        <source>--smoothing-days is a number of days from 1 to 60, not %1.</source>
        <translation>--smoothing-days est un nombre de jours de 1 à 60, pas %1.</translation>
    </message>
    <message>
        <source>--sensors names two sensors, the temperature&apos;s and the humidity&apos;s, separated by a comma.</source>
        <translation>--sensors nomme deux capteurs, celui de la température et celui de l’humidité, séparés par une virgule.</translation>
    </message>
    <message>
        <source>The species tables: %1</source>
        <translation>Les tableaux d’essences : %1</translation>
    </message>
    <message>
        <source>Try --help for the options.</source>
        <translation>Les options sont données par --help.</translation>
    </message>
    <message>
        <source>The header does not say the temperature unit: give it with --unit C or --unit F (the values suggest %1).</source>
        <translation>L’en-tête ne donne pas l’unité de température : la donner avec --unit C ou --unit F (les valeurs suggèrent %1).</translation>
    </message>
    <message>
        <source>The sensors&apos; names do not tell the temperature from the humidity: name them with --sensors TEMPERATURE,HUMIDITY (the history holds %1).</source>
        <translation>Les noms des capteurs ne distinguent pas la température de l’humidité : les nommer avec --sensors TEMPERATURE,HUMIDITY (l’historique contient %1).</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The wood shrinkage data (Tables 4-3 and 4-4) and the equilibrium moisture content formula (the Hailwood-Horrobin equation with its Wood Handbook coefficients) were adapted from the Wood Handbook: Wood as an Engineering Material, USDA Forest Products Laboratory, Madison, Wisconsin, 2010 edition (General Technical Report FPL-GTR-190); the same coefficients appear in its 1999 edition.

Some shrinkage data was also adapted from Understanding Wood: A Craftsman&apos;s Guide to Wood Technology, by R. Bruce Hoadley, The Taunton Press, 1980.

Movement Planner: the ring-angle rule S = S_T cos²θ + S_R sin²θ follows J. D. MacLean, Effect of Direction of Growth Rings on the Relative Amount of Shrinkage in Width and Thickness of Lumber, Report R1473, USDA Forest Products Laboratory, 1945. The made-at presets (8 %, 6 % and 11 %) are the recommended average moisture contents for interior use of wood products in the United States, Wood Handbook (FPL-GTR-190, 2010), Figure 13-1.</source>
        <translation>Les retraits (tableaux 4-3 et 4-4) et la formule de l’humidité d’équilibre (l’équation de Hailwood-Horrobin avec les coefficients du Wood Handbook) sont repris du Wood Handbook: Wood as an Engineering Material, USDA Forest Products Laboratory, Madison, Wisconsin, édition 2010 (General Technical Report FPL-GTR-190) ; les mêmes coefficients figurent dans l’édition de 1999.

Certains retraits proviennent aussi de Understanding Wood: A Craftsman&apos;s Guide to Wood Technology, de R. Bruce Hoadley, The Taunton Press, 1980.

Planificateur de mouvement : la règle de l’angle des cernes S = S_T cos²θ + S_R sin²θ suit J. D. MacLean, Effect of Direction of Growth Rings on the Relative Amount of Shrinkage in Width and Thickness of Lumber, Report R1473, USDA Forest Products Laboratory, 1945. Les préréglages de fabrication (8 %, 6 % et 11 %) sont les humidités moyennes recommandées pour les ouvrages en bois d’intérieur aux États-Unis, Wood Handbook (FPL-GTR-190, 2010), figure 13-1.</translation>
    </message>
</context>
<context>
    <name>EmcTableDialog</name>
    <message>
        <source>Estimated Equilibrium Moisture Content</source>
        <translation>Humidité d’équilibre estimée</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Equilibrium moisture content</source>
        <translation>Humidité d’équilibre</translation>
    </message>
    <message>
        <source>RH --&gt;</source>
        <translation>HR --&gt;</translation>
    </message>
</context>
<context>
    <name>FieldRange</name>
    <message>
        <source>must be from 0 to 100</source>
        <translation>doit être compris entre 0 et 100</translation>
    </message>
    <message>
        <source>must be from 0 to 30</source>
        <translation>doit être compris entre 0 et 30</translation>
    </message>
    <message>
        <source>must be from 0 to 90</source>
        <translation>doit être compris entre 0 et 90</translation>
    </message>
    <message>
        <source>must be from 0 to 99</source>
        <translation>doit être compris entre 0 et 99</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation>Couleur de police</translation>
    </message>
</context>
<context>
    <name>Handler</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>InputLimits</name>
    <message>
        <source>is too large</source>
        <translation>est trop grand</translation>
    </message>
    <message>
        <source>must not be negative</source>
        <translation>ne doit pas être négatif</translation>
    </message>
    <message>
        <source>must be more than 0</source>
        <translation>doit être supérieur à 0</translation>
    </message>
    <message>
        <source>is too large (at most 100 m, 3937 in)</source>
        <translation>est trop grand (au plus 100 m, 3937 po)</translation>
    </message>
    <message>
        <source>is too large (at most 100 m, 100000 mm)</source>
        <translation>est trop grand (au plus 100 m, 100000 mm)</translation>
    </message>
    <message>
        <source>is below absolute zero (-273.15 deg C)</source>
        <translation>est sous le zéro absolu (-273.15 °C)</translation>
    </message>
    <message>
        <source>is below absolute zero (-459.67 deg F)</source>
        <translation>est sous le zéro absolu (-459.67 °F)</translation>
    </message>
    <message>
        <source>outside 0 to 90 deg C, the range the equation was fitted for: the result is an extrapolation</source>
        <translation>hors de 0 à 90 °C, le domaine pour lequel l’équation a été ajustée : le résultat est une extrapolation</translation>
    </message>
    <message>
        <source>outside 30 to 210 deg F, the range the equation was fitted for: the result is an extrapolation</source>
        <translation>hors de 30 à 210 °F, le domaine pour lequel l’équation a été ajustée : le résultat est une extrapolation</translation>
    </message>
</context>
<context>
    <name>MadeAtPresets</name>
    <message>
        <source>Most of the United States</source>
        <translation>La plus grande partie des États-Unis</translation>
    </message>
    <message>
        <source>Dry southwestern United States</source>
        <translation>Sud-ouest sec des États-Unis</translation>
    </message>
    <message>
        <source>Damp, warm coastal United States</source>
        <translation>Côtes chaudes et humides des États-Unis</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>Recommended average moisture content for interior use, %1</source>
        <translation>Humidité moyenne recommandée pour l’intérieur, %1</translation>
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
        <translation>Conditions finales</translation>
    </message>
    <message>
        <source>xxxxxxxxxxxx</source>
        <translation>xxxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Relative Humidity (%)</source>
        <translation>Humidité relative (%)</translation>
    </message>
    <message>
        <source>Moisture Content (%)</source>
        <translation>Humidité du bois (%)</translation>
    </message>
    <message>
        <source>Initial Conditions</source>
        <translation>Conditions initiales</translation>
    </message>
    <message>
        <source>xxxxxxxxx</source>
        <translation>xxxxxxxxx</translation>
    </message>
    <message>
        <source>Initial Radial Length</source>
        <translation>Longueur radiale</translation>
    </message>
    <message>
        <source>Init Tangential Length</source>
        <translation>Longueur tangentielle</translation>
    </message>
    <message>
        <source>Wood Group</source>
        <translation>Groupe d’essences</translation>
    </message>
    <message>
        <source>Domestic &amp;Hardwoods</source>
        <translation>&amp;Feuillus indigènes</translation>
    </message>
    <message>
        <source>Domestic &amp;Softwoods</source>
        <translation>&amp;Résineux indigènes</translation>
    </message>
    <message>
        <source>&amp;Imported Woods</source>
        <translation>Bois &amp;importés</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Températures</translation>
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
        <translation>Mode de saisie</translation>
    </message>
    <message>
        <source>Choose Temperature &amp; RH vs Moisture Content</source>
        <translation>Choisir température et HR ou humidité du bois</translation>
    </message>
    <message>
        <source>Temperature/RH</source>
        <translation>Température/HR</translation>
    </message>
    <message>
        <source>Moisture Content</source>
        <translation>Humidité du bois</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Initial/Final Shrinkage</source>
        <translation>Retrait initial/final</translation>
    </message>
    <message>
        <source>Shrinkage vs. RH Table</source>
        <translation>Tableau retrait/HR</translation>
    </message>
    <message>
        <source>Shrinkage vs. RH Graph</source>
        <translation>Graphique retrait/HR</translation>
    </message>
    <message>
        <source>EMC vs. RH</source>
        <translation>Hum. d’équilibre/HR</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Printer Font</source>
        <translation>&amp;Police d’impression</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configuration de l’imprimante</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Table &amp;Font</source>
        <translation>Police des &amp;tableaux</translation>
    </message>
    <message>
        <source>Table &amp;Printer Setup</source>
        <translation>Imprimante des tableau&amp;x</translation>
    </message>
    <message>
        <source>&amp;Movement Planner...</source>
        <translation>Planificateur de &amp;mouvement…</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Guide d’&amp;utilisation</translation>
    </message>
    <message>
        <source>How to use the program, and where its models come from</source>
        <translation>Comment utiliser le programme, et d’où viennent ses modèles</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Crédits</translation>
    </message>
    <message>
        <source>Where the data came from</source>
        <translation>D’où viennent les données</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Initial temperature</source>
        <translation>Température initiale</translation>
    </message>
    <message>
        <source>Initial relative humidity</source>
        <translation>Humidité relative initiale</translation>
    </message>
    <message>
        <source>Initial moisture content</source>
        <translation>Humidité du bois initiale</translation>
    </message>
    <message>
        <source>Initial radial length</source>
        <translation>Longueur radiale initiale</translation>
    </message>
    <message>
        <source>Initial tangential length</source>
        <translation>Longueur tangentielle initiale</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Température finale</translation>
    </message>
    <message>
        <source>Final relative humidity</source>
        <translation>Humidité relative finale</translation>
    </message>
    <message>
        <source>Final moisture content</source>
        <translation>Humidité du bois finale</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>%1 lists more species than Tarvello can hold: the first %2 lines were read and %3 lines were left out</source>
        <translation>%1 contient plus d’essences que Tarvello ne peut en tenir : les %2 premières lignes ont été lues et %3 lignes laissées de côté</translation>
    </message>
    <message>
        <source>A wood needs to be selected first</source>
        <translation>Il faut d’abord choisir une essence</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1 : %2 n’est pas un nombre</translation>
    </message>
    <message>
        <source>&amp;Piece Planner...</source>
        <translation>Planificateur d’&amp;ouvrage…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Tarvello cannot write to %1, so its settings now live in %2.</source>
        <translation>Tarvello ne peut pas écrire dans %1 ; ses réglages se trouvent désormais dans %2.</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Température (%1)</translation>
    </message>
    <message>
        <source>%1 (extrapolated: a temperature is %2)</source>
        <translation>%1 (extrapolé : une température est %2)</translation>
    </message>
    <message>
        <source>outside 0 to 90 deg C</source>
        <translation>hors de 0 à 90 °C</translation>
    </message>
    <message>
        <source>outside 30 to 210 deg F</source>
        <translation>hors de 30 à 210 °F</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1 : %2 %3</translation>
    </message>
</context>
<context>
    <name>MovementPlannerWindow</name>
    <message>
        <source>Movement Planner</source>
        <translation>Planificateur de mouvement</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Species filter</source>
        <translation>Filtre des essences</translation>
    </message>
    <message>
        <source>Type part of a name or a group to filter the list</source>
        <translation>Taper une partie d’un nom ou d’un groupe pour filtrer la liste</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Taper pour filtrer</translation>
    </message>
    <message>
        <source>Species list</source>
        <translation>Liste des essences</translation>
    </message>
    <message>
        <source>Custom &amp;radial shrinkage (%)</source>
        <translation>Retrait &amp;radial personnalisé (%)</translation>
    </message>
    <message>
        <source>Custom radial shrinkage</source>
        <translation>Retrait radial personnalisé</translation>
    </message>
    <message>
        <source>Custom &amp;tangential shrinkage (%)</source>
        <translation>Retrait &amp;tangentiel personnalisé (%)</translation>
    </message>
    <message>
        <source>Custom tangential shrinkage</source>
        <translation>Retrait tangentiel personnalisé</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Unité</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Unité de longueur</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>Board width</source>
        <translation>Largeur de la planche</translation>
    </message>
    <message>
        <source>Inches accept fractions: 7/8, 8 1/4, 8-1/4, 3 5/16&quot;</source>
        <translation>Les pouces acceptent les fractions : 7/8, 8 1/4, 8-1/4, 3 5/16&quot;</translation>
    </message>
    <message>
        <source>T&amp;hickness</source>
        <translation>É&amp;paisseur</translation>
    </message>
    <message>
        <source>Board thickness</source>
        <translation>Épaisseur de la planche</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Débit</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Flatsawn</source>
        <translation>Débit sur dosse</translation>
    </message>
    <message>
        <source>Riftsawn</source>
        <translation>Faux quartier</translation>
    </message>
    <message>
        <source>Quartersawn</source>
        <translation>Débit sur quartier</translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation>Angle des cernes</translation>
    </message>
    <message>
        <source>Ring &amp;angle to the face (deg)</source>
        <translation>&amp;Angle des cernes (degrés)</translation>
    </message>
    <message>
        <source>0 = flatsawn, 90 = quartersawn</source>
        <translation>0 = sur dosse, 90 = sur quartier</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Fabriqué à</translation>
    </message>
    <message>
        <source>&amp;Given as</source>
        <translation>&amp;Donné en</translation>
    </message>
    <message>
        <source>Made at given as</source>
        <translation>Fabrication donnée en</translation>
    </message>
    <message>
        <source>Temperature and RH</source>
        <translation>Température et HR</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Humidité du bois</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Made at temperature</source>
        <translation>Température à la fabrication</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Humidité relative (%)</translation>
    </message>
    <message>
        <source>Made at relative humidity</source>
        <translation>Humidité relative à la fabrication</translation>
    </message>
    <message>
        <source>Moisture content (%)</source>
        <translation>Humidité du bois (%)</translation>
    </message>
    <message>
        <source>Made at moisture content</source>
        <translation>Humidité du bois à la fabrication</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Préréglage</translation>
    </message>
    <message>
        <source>Made at moisture content preset</source>
        <translation>Préréglage de l’humidité du bois à la fabrication</translation>
    </message>
    <message>
        <source>Lives in</source>
        <translation>Vit dans</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Give each season a temperature and a relative humidity, or a moisture content; a moisture content, when given, is used.</source>
        <translation>Donner à chaque saison une température et une humidité relative, ou une humidité du bois ; une humidité du bois donnée est utilisée.</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>RH (%)</source>
        <translation>HR (%)</translation>
    </message>
    <message>
        <source>MC (%)</source>
        <translation>H (%)</translation>
    </message>
    <message>
        <source>A&amp;dd season</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Add season</source>
        <translation>Ajouter une saison</translation>
    </message>
    <message>
        <source>&amp;Remove season</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove season</source>
        <translation>Retirer la saison</translation>
    </message>
    <message>
        <source>Te&amp;mperature unit</source>
        <translation>Unité te&amp;mp.</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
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
        <translation>Conception</translation>
    </message>
    <message>
        <source>&amp;Groove depth</source>
        <translation>Profondeur de &amp;rainure</translation>
    </message>
    <message>
        <source>Groove depth</source>
        <translation>Profondeur de rainure</translation>
    </message>
    <message>
        <source>P&amp;eg diameter</source>
        <translation>Diamètre de la &amp;cheville</translation>
    </message>
    <message>
        <source>Peg diameter</source>
        <translation>Diamètre de la cheville</translation>
    </message>
    <message>
        <source>Outer peg from centre peg</source>
        <translation>Écart des chevilles</translation>
    </message>
    <message>
        <source>Outer peg distance from the centre peg</source>
        <translation>Distance de la cheville extérieure à la cheville centrale</translation>
    </message>
    <message>
        <source>&amp;Opening width</source>
        <translation>Largeur de l’&amp;ouverture</translation>
    </message>
    <message>
        <source>Opening width</source>
        <translation>Largeur de l’ouverture</translation>
    </message>
    <message>
        <source>Clearance when most humid</source>
        <translation>Jeu au plus humide</translation>
    </message>
    <message>
        <source>Clearance in the opening at the most humid season</source>
        <translation>Jeu dans l’ouverture à la saison la plus humide</translation>
    </message>
    <message>
        <source>Humidity for a moisture content</source>
        <translation>Humidité de l’air pour une humidité du bois</translation>
    </message>
    <message>
        <source>Wanted moisture content</source>
        <translation>Humidité du bois voulue</translation>
    </message>
    <message>
        <source>At temperature</source>
        <translation>À la température</translation>
    </message>
    <message>
        <source>Temperature for the wanted moisture content</source>
        <translation>Température pour l’humidité du bois voulue</translation>
    </message>
    <message>
        <source>Message line</source>
        <translation>Ligne de message</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation>Hum. d’équilibre (%)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Width change</source>
        <translation>Variation de largeur</translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation>Variation d’épaisseur</translation>
    </message>
    <message>
        <source>Seasonal swing</source>
        <translation>Variation saisonnière</translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation>Panneau dans une rainure</translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation>Emboîture</translation>
    </message>
    <message>
        <source>Fit an opening</source>
        <translation>Ajuster dans une ouverture</translation>
    </message>
    <message>
        <source>Width through the seasons chart</source>
        <translation>Graphique de la largeur au fil des saisons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>&amp;Save CSV...</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Save results as CSV</source>
        <translation>Enregistrer les résultats en CSV</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print shop card</source>
        <translation>Imprimer la fiche d’atelier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the planner</source>
        <translation>Fermer le planificateur</translation>
    </message>
    <message>
        <source>These climates give no moisture content (%1)</source>
        <translation>Ces climats ne donnent aucune humidité du bois (%1)</translation>
    </message>
    <message>
        <source>Planner inputs and results</source>
        <translation>Données et résultats du planificateur</translation>
    </message>
    <message>
        <source>The planner holds at most %1 seasons.</source>
        <translation>Le planificateur contient au plus %1 saisons.</translation>
    </message>
    <message>
        <source>These inputs give no result (%1)</source>
        <translation>Ces données ne donnent aucun résultat (%1)</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Remarque : %1.</translation>
    </message>
</context>
<context>
    <name>Piece</name>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a length: </source>
        <translation>n’est pas une longueur : </translation>
    </message>
    <message>
        <source>needs radial and tangential totals above 0 and below 100 %</source>
        <translation>demande des totaux radial et tangentiel au-dessus de 0 et au-dessous de 100 %</translation>
    </message>
    <message>
        <source>must be a ring angle from 0 to 90 degrees</source>
        <translation>doit être un angle des cernes de 0 à 90 degrés</translation>
    </message>
    <message>
        <source>Flatsawn</source>
        <translation>Sur dosse</translation>
    </message>
    <message>
        <source>Riftsawn</source>
        <translation>Faux quartier</translation>
    </message>
    <message>
        <source>Quartersawn</source>
        <translation>Sur quartier</translation>
    </message>
    <message>
        <source>Ring angle %1 deg</source>
        <translation>Angle des cernes %1°</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation>Panneau dans une rainure</translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation>Emboîture</translation>
    </message>
    <message>
        <source>Fits an opening</source>
        <translation>S’ajuste dans une ouverture</translation>
    </message>
    <message>
        <source>Glued-up</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>must be 1 or more</source>
        <translation>doit valoir 1 ou plus</translation>
    </message>
    <message>
        <source>needs at least one board</source>
        <translation>demande au moins une planche</translation>
    </message>
    <message>
        <source>must be less than the opening</source>
        <translation>doit être inférieur à l’ouverture</translation>
    </message>
    <message>
        <source>Note: Made at temperature is %1.</source>
        <translation>Remarque : Température à la fabrication est %1.</translation>
    </message>
    <message>
        <source>Note: %1 temperature is %2.</source>
        <translation>Remarque : Température (%1) est %2.</translation>
    </message>
</context>
<context>
    <name>PieceClimateForm</name>
    <message>
        <source>Piece and climate</source>
        <translation>Ouvrage et climat</translation>
    </message>
    <message>
        <source>Add Season</source>
        <translation>Ajouter une saison</translation>
    </message>
    <message>
        <source>Remove Season</source>
        <translation>Retirer la saison</translation>
    </message>
    <message>
        <source>% RH</source>
        <translation>% HR</translation>
    </message>
    <message>
        <source>% MC</source>
        <translation>% H</translation>
    </message>
    <message>
        <source>Piece name</source>
        <translation>Nom de l’ouvrage</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Unité de longueur</translation>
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
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Climat</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Humidité du bois</translation>
    </message>
    <message>
        <source>Made at: given by</source>
        <translation>Fabriqué à : donné en</translation>
    </message>
    <message>
        <source>Made at temperature</source>
        <translation>Température à la fabrication</translation>
    </message>
    <message>
        <source>Made at relative humidity, percent</source>
        <translation>Humidité relative à la fabrication, pour cent</translation>
    </message>
    <message>
        <source>Made at moisture content, percent</source>
        <translation>Humidité du bois à la fabrication, pour cent</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>RH (%)</source>
        <translation>HR (%)</translation>
    </message>
    <message>
        <source>or MC (%)</source>
        <translation>ou H (%)</translation>
    </message>
    <message>
        <source>Climate message</source>
        <translation>Message sur le climat</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>&amp;Unités :</translation>
    </message>
    <message>
        <source>Made &amp;at:</source>
        <translation>Fabriqué &amp;à :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>Unité de longueur</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Made at temperature, %1</source>
        <translation>Température à la fabrication, %1</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Fabriqué à</translation>
    </message>
    <message>
        <source>Made At</source>
        <translation>Fabriqué à</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>Not a number, or a humidity or moisture content outside 0 to 100 %: %1</source>
        <translation>Pas un nombre, ou une humidité de l’air ou du bois hors de 0 à 100 % : %1</translation>
    </message>
</context>
<context>
    <name>PieceFile</name>
    <message>
        <source>%1 is not a Tarvello piece: %2 at byte %3</source>
        <translation>%1 n’est pas une pièce Tarvello : %2 à l’octet %3</translation>
    </message>
    <message>
        <source>%1 is not a Tarvello piece.</source>
        <translation>%1 n’est pas une pièce Tarvello.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Tarvello (piece version %2); this one reads version %3.</source>
        <translation>%1 a été écrit par un Tarvello plus récent (version de pièce %2) ; celui-ci lit la version %3.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Unable to read %1: it is not a plain file</source>
        <translation>Impossible de lire %1 : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is too large for a Tarvello piece.</source>
        <translation>%1 est trop volumineux pour une pièce Tarvello.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>field &quot;%1&quot;</source>
        <translation>champ « %1 »</translation>
    </message>
    <message>
        <source>part %1 (&quot;%2&quot;), field &quot;%3&quot;</source>
        <translation>pièce %1 (« %2 »), champ « %3 »</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>doit être un texte</translation>
    </message>
    <message>
        <source>is not a length</source>
        <translation>n’est pas une longueur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length</source>
        <translation>« %1 » n’est pas une longueur</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n’est pas un nombre</translation>
    </message>
    <message>
        <source>is out of range</source>
        <translation>est hors limites</translation>
    </message>
    <message>
        <source>must be an object with a temperature and a humidity, or a moisture content</source>
        <translation>doit être un objet avec une température et une humidité, ou une humidité du bois</translation>
    </message>
    <message>
        <source>must be from 0 to 100 %</source>
        <translation>doit être de 0 à 100 %</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a species of the species tables</source>
        <translation>« %1 » n’est pas une essence des tableaux d’essences</translation>
    </message>
    <message>
        <source>must be a species name or custom radial and tangential totals</source>
        <translation>doit être un nom d’essence ou des retraits totaux radial et tangentiel personnalisés</translation>
    </message>
    <message>
        <source>must be a ring angle from 0 to 90 degrees</source>
        <translation>doit être un angle des cernes de 0 à 90 degrés</translation>
    </message>
    <message>
        <source>must be flatsawn, riftsawn, quartersawn or a ring angle</source>
        <translation>doit être flatsawn, riftsawn, quartersawn ou un angle des cernes</translation>
    </message>
    <message>
        <source>%1: part %2: must be an object</source>
        <translation>%1 : pièce %2 : doit être un objet</translation>
    </message>
    <message>
        <source>must be a whole number from 1</source>
        <translation>doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>must be an object with a kind</source>
        <translation>doit être un objet avec un type (kind)</translation>
    </message>
    <message>
        <source>must be free, panel, breadboard, opening or glued-up</source>
        <translation>doit être free, panel, breadboard, opening ou glued-up</translation>
    </message>
    <message>
        <source>must be a list of boards</source>
        <translation>doit être une liste de planches</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>doit être un objet</translation>
    </message>
    <message>
        <source>must be a version number</source>
        <translation>doit être un numéro de version</translation>
    </message>
    <message>
        <source>must be &quot;mm&quot; or &quot;in&quot;</source>
        <translation>doit être « mm » ou « in »</translation>
    </message>
    <message>
        <source>must be &quot;C&quot; or &quot;F&quot;</source>
        <translation>doit être « C » ou « F »</translation>
    </message>
    <message>
        <source>must list at least one season</source>
        <translation>doit contenir au moins une saison</translation>
    </message>
    <message>
        <source>must be a list of parts</source>
        <translation>doit être une liste de pièces</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>manque</translation>
    </message>
</context>
<context>
    <name>PiecePartForm</name>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Groove depth</source>
        <translation>Profondeur de rainure</translation>
    </message>
    <message>
        <source>Peg diameter</source>
        <translation>Diamètre de la cheville</translation>
    </message>
    <message>
        <source>Outer peg&apos;s distance from the centre peg</source>
        <translation>Distance de la cheville extérieure à la cheville centrale</translation>
    </message>
    <message>
        <source>Opening width</source>
        <translation>Largeur de l’ouverture</translation>
    </message>
    <message>
        <source>Clearance at the most humid season</source>
        <translation>Jeu à la saison la plus humide</translation>
    </message>
    <message>
        <source>Add &amp;Board</source>
        <translation>Ajouter une &amp;planche</translation>
    </message>
    <message>
        <source>Remove Boa&amp;rd</source>
        <translation>Retirer la plan&amp;che</translation>
    </message>
    <message>
        <source>Part name</source>
        <translation>Nom de la pièce</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Custom radial shrinkage, percent</source>
        <translation>Retrait radial personnalisé, pour cent</translation>
    </message>
    <message>
        <source>radial %</source>
        <translation>radial %</translation>
    </message>
    <message>
        <source>Custom tangential shrinkage, percent</source>
        <translation>Retrait tangentiel personnalisé, pour cent</translation>
    </message>
    <message>
        <source>tangential %</source>
        <translation>tangentiel %</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Ring angle, degrees</source>
        <translation>Angle des cernes, degrés</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Boards, across the width</source>
        <translation>Planches, dans la largeur</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Quantité :</translation>
    </message>
    <message>
        <source>&amp;Role:</source>
        <translation>&amp;Rôle :</translation>
    </message>
    <message>
        <source>&amp;Species:</source>
        <translation>&amp;Essence :</translation>
    </message>
    <message>
        <source>Custom totals:</source>
        <translation>Totaux personnalisés :</translation>
    </message>
    <message>
        <source>&amp;Cut:</source>
        <translation>&amp;Débit :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>É&amp;paisseur :</translation>
    </message>
    <message>
        <source>&amp;Groove depth:</source>
        <translation>Profondeur de &amp;rainure :</translation>
    </message>
    <message>
        <source>&amp;Peg diameter:</source>
        <translation>Diamètre de &amp;cheville :</translation>
    </message>
    <message>
        <source>Outer peg from &amp;centre:</source>
        <translation>Cheville extérieure depuis le &amp;centre :</translation>
    </message>
    <message>
        <source>&amp;Opening width:</source>
        <translation>Largeur d’&amp;ouverture :</translation>
    </message>
    <message>
        <source>C&amp;learance:</source>
        <translation>&amp;Jeu :</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Planches :</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Nom de la pièce</translation>
    </message>
    <message>
        <source>Groove Depth</source>
        <translation>Profondeur de rainure</translation>
    </message>
    <message>
        <source>Peg Diameter</source>
        <translation>Diamètre de la cheville</translation>
    </message>
    <message>
        <source>Outer Peg Distance</source>
        <translation>Distance de la cheville extérieure</translation>
    </message>
    <message>
        <source>Opening Width</source>
        <translation>Largeur de l’ouverture</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Custom Totals</source>
        <translation>Totaux personnalisés</translation>
    </message>
    <message>
        <source>Ring Angle</source>
        <translation>Angle des cernes</translation>
    </message>
    <message>
        <source>Add Board</source>
        <translation>Ajouter une planche</translation>
    </message>
    <message>
        <source>Remove Board</source>
        <translation>Retirer la planche</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Species of board %1</source>
        <translation>Essence de la planche %1</translation>
    </message>
    <message>
        <source>Cut of board %1</source>
        <translation>Débit de la planche %1</translation>
    </message>
    <message>
        <source>Width of board %1</source>
        <translation>Largeur de la planche %1</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Planches</translation>
    </message>
    <message>
        <source>Custom (%1 / %2 %)</source>
        <translation>Personnalisé (%1 / %2 %)</translation>
    </message>
</context>
<context>
    <name>PiecePrint</name>
    <message>
        <source>Untitled piece</source>
        <translation>Ouvrage sans titre</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>Custom (radial %1 %, tangential %2 %)</source>
        <translation>Personnalisé (radial %1 %, tangentiel %2 %)</translation>
    </message>
    <message>
        <source>Moves %1 in width between %2 and %3.</source>
        <translation>Varie de %1 en largeur entre %2 et %3.</translation>
    </message>
    <message>
        <source>Leave %1 at each groove bottom. Warning: by %2 it shrinks %3 each side and pulls out of the %4 groove; cut the groove deeper.</source>
        <translation>Laisser %1 au fond de chaque rainure. Attention : en %2, il rétrécit de %3 de chaque côté et sort de la rainure de %4 ; creuser la rainure plus profond.</translation>
    </message>
    <message>
        <source>Leave %1 at each groove bottom; by %2 each edge still sits %3 in the %4 groove.</source>
        <translation>Laisser %1 au fond de chaque rainure ; en %2, chaque rive reste engagée de %3 dans la rainure de %4.</translation>
    </message>
    <message>
        <source>Make the outer peg slots %1 long for the %2 pegs %3 from the centre peg; at assembly leave %4 between each outer peg and its slot&apos;s end toward the centre.</source>
        <translation>Faire les lumières extérieures de %1 de long pour les chevilles de %2 à %3 de la cheville centrale ; au montage, laisser %4 entre chaque cheville extérieure et l’extrémité de sa lumière côté centre.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: it is at its widest now, leaving %2 in the %3 opening.</source>
        <translation>Le débiter aujourd’hui à %1 de large : il est maintenant à sa plus grande largeur, et laisse %2 dans l’ouverture de %3.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: by %2 it grows to %3, leaving %4 in the %5 opening.</source>
        <translation>Le débiter aujourd’hui à %1 de large : en %2, il atteint %3, et laisse %4 dans l’ouverture de %5.</translation>
    </message>
    <message>
        <source>%1 board (%2). %3</source>
        <translation>%1 planche (%2). %3</translation>
    </message>
    <message>
        <source>%1 boards (%2). %3</source>
        <translation>%1 planches (%2). %3</translation>
    </message>
    <message>
        <source>Warning: boards %1 and %2 (%3, %4; %5, %6) differ strongly in movement: %7 % and %8 % across the width, one moving %9 times as much as the other; the joint may open or the part cup.</source>
        <translation>Attention : les planches %1 et %2 (%3, %4 ; %5, %6) bougent très différemment : %7 % et %8 % dans la largeur, l’une %9 fois plus que l’autre ; le joint peut s’ouvrir ou la pièce tuiler.</translation>
    </message>
    <message>
        <source>, rounded up)</source>
        <translation>, arrondi au-dessus)</translation>
    </message>
    <message>
        <source>, rounded down)</source>
        <translation>, arrondi au-dessous)</translation>
    </message>
    <message>
        <source>%1 % moisture content</source>
        <translation>%1 % d’humidité du bois</translation>
    </message>
    <message>
        <source>%1 deg C and %2 % RH (EMC %3 %)</source>
        <translation>%1 °C et %2 % HR (humidité d’équilibre %3 %)</translation>
    </message>
    <message>
        <source>%1 deg F and %2 % RH (EMC %3 %)</source>
        <translation>%1 °F et %2 % HR (humidité d’équilibre %3 %)</translation>
    </message>
    <message>
        <source>Made at: </source>
        <translation>Fabriqué à : </translation>
    </message>
    <message>
        <source>Glued-up</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>%1 x %2: %3, %4, %5 wide, %6 thick. %7</source>
        <translation>%1 × %2 : %3, %4, %5 de large, %6 d’épaisseur. %7</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation>Hum. d’équilibre (%)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Width change</source>
        <translation>Variation de largeur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation>Variation d’épaisseur</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Liste de débit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Width to cut</source>
        <translation>Largeur de débit</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
</context>
<context>
    <name>PieceResultsView</name>
    <message>
        <source>Cut list</source>
        <translation>Liste de débit</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>C&amp;ut List</source>
        <translation>Liste de &amp;débit</translation>
    </message>
    <message>
        <source>R&amp;esults</source>
        <translation>Rés&amp;ultats</translation>
    </message>
</context>
<context>
    <name>PieceWindow</name>
    <message>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>Part 1</source>
        <translation>Pièce 1</translation>
    </message>
    <message>
        <source>&amp;Add Part</source>
        <translation>&amp;Ajouter une pièce</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Piece</source>
        <translation>&amp;Nouvel ouvrage</translation>
    </message>
    <message>
        <source>&amp;Open Piece...</source>
        <translation>&amp;Ouvrir un ouvrage…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save &amp;CSV...</source>
        <translation>Enregistrer en &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copier les résultats</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Pièce</translation>
    </message>
    <message>
        <source>&amp;Duplicate Part</source>
        <translation>&amp;Dupliquer la pièce</translation>
    </message>
    <message>
        <source>&amp;Remove Part</source>
        <translation>&amp;Retirer la pièce</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>(unnamed part)</source>
        <translation>(pièce sans nom)</translation>
    </message>
    <message>
        <source>Add a part to get its cut list.</source>
        <translation>Ajouter une pièce pour obtenir sa liste de débit.</translation>
    </message>
    <message>
        <source>Untitled piece</source>
        <translation>Ouvrage sans titre</translation>
    </message>
    <message>
        <source>Piece Planner</source>
        <translation>Planificateur d’ouvrage</translation>
    </message>
    <message>
        <source>Open Piece</source>
        <translation>Ouvrir un ouvrage</translation>
    </message>
    <message>
        <source>Save Piece As</source>
        <translation>Enregistrer l’ouvrage sous</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>Add Part</source>
        <translation>Ajouter une pièce</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>Duplicate Part</source>
        <translation>Dupliquer la pièce</translation>
    </message>
    <message>
        <source>Remove Part</source>
        <translation>Retirer la pièce</translation>
    </message>
    <message>
        <source>Move Part Up</source>
        <translation>Monter la pièce</translation>
    </message>
    <message>
        <source>Move Part Down</source>
        <translation>Descendre la pièce</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>PlannerFormReader</name>
    <message>
        <source>%1 % moisture content</source>
        <translation>%1 % d’humidité du bois</translation>
    </message>
    <message>
        <source>%1 %2 and %3 % RH</source>
        <translation>%1 %2 et %3 % HR</translation>
    </message>
    <message>
        <source>%1 must be less than the opening width</source>
        <translation>%1 doit être inférieur à la largeur de l’ouverture</translation>
    </message>
    <message>
        <source>Give both a moisture content and a temperature.</source>
        <translation>Donner à la fois une humidité du bois et une température.</translation>
    </message>
    <message>
        <source>%1 gives no moisture content (%2)</source>
        <translation>%1 ne donne aucune humidité du bois (%2)</translation>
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
        <translation>Le planificateur de mouvement suit une planche au fil des saisons du lieu où elle vivra.

Essence : taper pour filtrer la liste ; « Personnalisé » prend les retraits totaux radial et tangentiel (en pour cent, de l’état vert à l’état anhydre).

Planche : largeur et épaisseur en millimètres ou en pouces. Les pouces acceptent décimales et fractions : 7/8, 8 1/4, 8-1/4, 3 5/16&quot;. Les résultats en pouces montrent une décimale et une fraction en 1/64. Cotes et variations prennent le 1/64 le plus proche ; ce que vous coupez ou tracez est arrondi du côté sûr : jeux, écarts, la place de la cheville et les longueurs de lumière au 1/64 supérieur, largeurs de débit et profondeur que garde un panneau dans sa rainure au 1/64 inférieur. Ces réponses sont calculées à partir des fractions telles que vous les tracez, pour que les fractions s’additionnent : la profondeur que garde un panneau à partir du jeu arrondi au-dessus, une lumière à partir de la cheville et de la place de chaque côté, chacune arrondie au-dessus. Une cote arrondie ainsi le dit : une cheville qui n’est pas un 1/64 entier (6 mm, 0.236&quot;) compte pour le 1/64 supérieur, et la largeur qu’atteint une planche dans une ouverture pour le 1/64 inférieur, à côté de son écart arrondi au-dessus.

Débit : les cernes rencontrent la face sous un angle θ (0 sur dosse, 45 faux quartier, 90 sur quartier). La largeur varie selon S(θ) = S_T·cos²θ + S_R·sin²θ et l’épaisseur selon l’angle complémentaire, S_T et S_R étant les retraits totaux tangentiel et radial de l’essence. Source : J. D. MacLean, Effect of direction of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, USDA Forest Products Laboratory, Madison, Wisconsin, 1945.

Fabriqué à et Vit dans : chaque état est une température avec une humidité relative, ou une humidité du bois lue à l’humidimètre. Dans le tableau des saisons, une ligne avec une humidité du bois l’utilise, et sa température et son humidité de l’air sont grisées comme inutilisées ; vider la cellule H pour utiliser le climat. « Ajouter une saison » reprend le climat de la dernière ligne, ou son humidité du bois. Pour modifier une cellule, la choisir avec les flèches et taper, ou appuyer sur F2 ou double-cliquer pour changer son texte ; Tab quitte le tableau. Les humidités du bois viennent de l’équation de Hailwood-Horrobin avec les coefficients du Wood Handbook ; les longueurs suivent le modèle de retrait linéaire entre 30 % et l’état anhydre. Les préréglages sont les humidités moyennes recommandées pour les ouvrages en bois d’intérieur dans trois régions des États-Unis, %1.

Conception : le jeu à laisser au fond de chaque rainure pour un panneau flottant (et si la saison la plus sèche le fait sortir d’une rainure de la profondeur donnée) ; la longueur de lumière des chevilles extrêmes d’une emboîture (diamètre de la cheville plus le mouvement à la distance de cette cheville de la cheville centrale fixe) et la place de la cheville dans sa lumière au montage, car la planche bouge rarement autant vers l’extérieur que vers l’intérieur à partir du jour de sa fabrication ; et la largeur à débiter aujourd’hui pour que la planche entre dans une ouverture avec un jeu à sa plus grande largeur.

Humidité de l’air pour une humidité du bois : l’humidité relative qui maintient le bois à une humidité donnée à une température, résolue sur la même équation.

« Copier » et « Enregistrer en CSV » donnent les états en nombres simples, un par colonne (avec la fraction en 1/64 de chaque longueur dans sa propre colonne), et le climat ou l’humidité du bois de chaque état.</translation>
    </message>
</context>
<context>
    <name>PlannerInputs</name>
    <message>
        <source>Driest</source>
        <translation>Saison sèche</translation>
    </message>
    <message>
        <source>Most humid</source>
        <translation>Saison humide</translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation>Angle des cernes</translation>
    </message>
</context>
<context>
    <name>PlannerOutputs</name>
    <message>
        <source>Movement plan</source>
        <translation>Plan de mouvement</translation>
    </message>
    <message>
        <source>%1 %2.csv</source>
        <translation>%1 %2.csv</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Made at</source>
        <translation>Fabriqué à</translation>
    </message>
    <message>
        <source> (no change)</source>
        <translation> (aucune variation)</translation>
    </message>
    <message>
        <source> (swells)</source>
        <translation> (gonfle)</translation>
    </message>
    <message>
        <source> (shrinks)</source>
        <translation> (rétrécit)</translation>
    </message>
    <message>
        <source>%1 % moisture content</source>
        <translation>%1 % d’humidité du bois</translation>
    </message>
    <message>
        <source>%1 deg C, %2 % RH</source>
        <translation>%1 °C, %2 % HR</translation>
    </message>
    <message>
        <source>%1 deg F, %2 % RH</source>
        <translation>%1 °F, %2 % HR</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Temperature (deg C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Temperature (deg F)</source>
        <translation>Température (°F)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Humidité relative (%)</translation>
    </message>
    <message>
        <source>Moisture content given (%)</source>
        <translation>Humidité du bois donnée (%)</translation>
    </message>
    <message>
        <source>EMC (%)</source>
        <translation>Hum. d’équilibre (%)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Width change</source>
        <translation>Variation de largeur</translation>
    </message>
    <message>
        <source>Thickness change</source>
        <translation>Variation d’épaisseur</translation>
    </message>
    <message>
        <source>%1 (fraction)</source>
        <translation>%1 (fraction)</translation>
    </message>
    <message>
        <source>%1: radial %2 %, tangential %3 %</source>
        <translation>%1 : radial %2 %, tangentiel %3 %</translation>
    </message>
    <message>
        <source>%1, growth rings at %2 deg to the face; the width moves with %3 % and the thickness with %4 % from green to oven-dry</source>
        <translation>%1, cernes à %2° de la face ; de l’état vert à l’état anhydre, la largeur varie de %3 % et l’épaisseur de %4 %</translation>
    </message>
    <message>
        <source>%1 wide, %2 thick</source>
        <translation>%1 de large, %2 d’épaisseur</translation>
    </message>
    <message>
        <source>%1 (EMC %2 %)</source>
        <translation>%1 (humidité d’équilibre %2 %)</translation>
    </message>
    <message>
        <source>Given as</source>
        <translation>Donné en</translation>
    </message>
    <message>
        <source>driest</source>
        <translation>saison sèche</translation>
    </message>
    <message>
        <source>most humid</source>
        <translation>saison humide</translation>
    </message>
    <message>
        <source>%1 in width between %2 and %3</source>
        <translation>%1 en largeur entre %2 et %3</translation>
    </message>
    <message>
        <source>Leave %1 at each groove bottom: the panel grows %1 each side by %2</source>
        <translation>Laisser %1 au fond de chaque rainure : en %2, le panneau grandit de %1 de chaque côté</translation>
    </message>
    <message>
        <source>The panel never grows wider than it is made, so it needs no room at the groove bottoms</source>
        <translation>Le panneau ne devient jamais plus large qu’à sa fabrication ; il n’a donc besoin d’aucun jeu au fond des rainures</translation>
    </message>
    <message>
        <source>%1. Give the groove depth to check the driest season.</source>
        <translation>%1. Donner la profondeur de rainure pour vérifier la saison la plus sèche.</translation>
    </message>
    <message>
        <source>%1. Warning: by %2 it shrinks %3 each side and pulls out of the %4 groove; cut the groove deeper.</source>
        <translation>%1. Attention : en %2, il rétrécit de %3 de chaque côté et sort de la rainure de %4 ; creuser la rainure plus profond.</translation>
    </message>
    <message>
        <source>%1. Warning: its edges do not reach into the %2 groove; cut the groove deeper.</source>
        <translation>%1. Attention : ses rives n’entrent pas dans la rainure de %2 ; creuser la rainure plus profond.</translation>
    </message>
    <message>
        <source>%1; by %2 it shrinks %3 each side and each edge still sits %4 in the %5 groove.</source>
        <translation>%1 ; en %2, il rétrécit de %3 de chaque côté et chaque rive reste engagée de %4 dans la rainure de %5.</translation>
    </message>
    <message>
        <source>%1; it never gets narrower than it is made, and each edge sits %2 in the %3 groove.</source>
        <translation>%1 ; il ne devient jamais plus étroit qu’à sa fabrication, et chaque rive est engagée de %2 dans la rainure de %3.</translation>
    </message>
    <message>
        <source>Give the peg diameter and the outer peg&apos;s distance from the centre peg.</source>
        <translation>Donner le diamètre de la cheville et la distance de la cheville extérieure à la cheville centrale.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg with no room for movement: at %3 from the fixed centre peg the board hardly moves.</source>
        <translation>Faire les lumières extrêmes de %1 de long : la cheville de %2 sans place pour le mouvement : à %3 de la cheville centrale fixe, la planche bouge à peine.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its centre side; set each peg against the slot&apos;s outer end. At %4 from the fixed centre peg the board only moves outward, %5 by %6.</source>
        <translation>Faire les lumières extrêmes de %1 de long : la cheville de %2 plus %3 de place côté centre ; placer chaque cheville contre l’extrémité extérieure de la lumière. À %4 de la cheville centrale fixe, la planche ne bouge que vers l’extérieur, de %5 en %6.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its outer side; set each peg against the slot&apos;s centre-side end. At %4 from the fixed centre peg the board only moves inward, %5 by %6.</source>
        <translation>Faire les lumières extrêmes de %1 de long : la cheville de %2 plus %3 de place côté extérieur ; placer chaque cheville contre l’extrémité de la lumière côté centre. À %4 de la cheville centrale fixe, la planche ne bouge que vers l’intérieur, de %5 en %6.</translation>
    </message>
    <message>
        <source>Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its centre side and %4 on its outer side. At %5 from the fixed centre peg the board moves %6 outward by %7 and %8 inward by %9.</source>
        <translation>Faire les lumières extrêmes de %1 de long : la cheville de %2 plus %3 de place côté centre et %4 côté extérieur. À %5 de la cheville centrale fixe, la planche bouge de %6 vers l’extérieur en %7 et de %8 vers l’intérieur en %9.</translation>
    </message>
    <message>
        <source>Give the opening width to get the width to cut.</source>
        <translation>Donner la largeur de l’ouverture pour obtenir la largeur de débit.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: it is at its widest now, leaving %2 in the %3 opening.</source>
        <translation>Le débiter aujourd’hui à %1 de large : il est maintenant à sa plus grande largeur, et laisse %2 dans l’ouverture de %3.</translation>
    </message>
    <message>
        <source>Cut it %1 wide today: by %2 it grows to %3, leaving %4 in the %5 opening.</source>
        <translation>Le débiter aujourd’hui à %1 de large : en %2, il atteint %3, et laisse %4 dans l’ouverture de %5.</translation>
    </message>
    <message>
        <source>%1 % is out of reach at %2: even 100 % RH keeps wood at %3 %.</source>
        <translation>%1 % est hors d’atteinte à %2 : même 100 % HR maintient le bois à %3 %.</translation>
    </message>
    <message>
        <source>%1 % is out of reach: no air keeps wood below 0 %.</source>
        <translation>%1 % est hors d’atteinte : aucun air ne maintient le bois sous 0 %.</translation>
    </message>
    <message>
        <source>Wood stays at %1 % moisture content at %2 in %3 % RH.</source>
        <translation>Le bois reste à %1 % d’humidité à %2 sous %3 % HR.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Climate log</source>
        <translation>Relevé climatique</translation>
    </message>
    <message>
        <source>Seasonal swing</source>
        <translation>Variation saisonnière</translation>
    </message>
    <message>
        <source>Panel in a groove</source>
        <translation>Panneau dans une rainure</translation>
    </message>
    <message>
        <source>Breadboard end</source>
        <translation>Emboîture</translation>
    </message>
    <message>
        <source>Fit an opening</source>
        <translation>Ajuster dans une ouverture</translation>
    </message>
    <message>
        <source>Humidity for a moisture content</source>
        <translation>Humidité de l’air pour une humidité du bois</translation>
    </message>
    <message>
        <source>, rounded up)</source>
        <translation>, arrondi au-dessus)</translation>
    </message>
    <message>
        <source>, rounded down)</source>
        <translation>, arrondi au-dessous)</translation>
    </message>
</context>
<context>
    <name>PlannerResultsView</name>
    <message>
        <source>Check: %1.</source>
        <translation>À vérifier : %1.</translation>
    </message>
    <message>
        <source>Seasonal swing: %1.</source>
        <translation>Variation saisonnière : %1.</translation>
    </message>
    <message>
        <source>Panel in a groove: %1</source>
        <translation>Panneau dans une rainure : %1</translation>
    </message>
    <message>
        <source>Breadboard end: %1</source>
        <translation>Emboîture : %1</translation>
    </message>
    <message>
        <source>Fit an opening: %1</source>
        <translation>Ajuster dans une ouverture : %1</translation>
    </message>
</context>
<context>
    <name>PlannerUnits</name>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Température (%1)</translation>
    </message>
    <message>
        <source>At temperature (%1)</source>
        <translation>À la température (%1)</translation>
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
        <translation>L’imprimante choisie n’est pas valide</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n’est choisie</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Opération non prise en charge par l’imprimante choisie</translation>
    </message>
    <message>
        <source>The print system refused the job: %1</source>
        <translation>Le système d’impression a refusé la tâche : %1</translation>
    </message>
    <message>
        <source>The print system aborted the job</source>
        <translation>Le système d’impression a interrompu la tâche</translation>
    </message>
    <message>
        <source>The print job was cancelled</source>
        <translation>La tâche d’impression a été annulée</translation>
    </message>
    <message>
        <source>The font is too large to print</source>
        <translation>La police est trop grande pour l’impression</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Movement Planner: shop card</source>
        <translation>Planificateur de mouvement : fiche d’atelier</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>Ring angle</source>
        <translation>Angle des cernes</translation>
    </message>
    <message>
        <source>Tarvello pieces (*.tarvello)</source>
        <translation>Ouvrages Tarvello (*.tarvello)</translation>
    </message>
    <message>
        <source>Part %1 (&quot;%2&quot;): %3 %4</source>
        <translation>Pièce %1 (« %2 ») : %3 %4</translation>
    </message>
    <message>
        <source>Width through the seasons</source>
        <translation>Largeur au fil des saisons</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Largeur (po)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Width in each season</source>
        <translation>Largeur à chaque saison</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Fabriqué à</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Tarvello. Width moves with S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, FPL report R1473); moisture contents from the Wood Handbook&apos;s sorption equation. Fractions of an inch: clearances, gaps and slots rounded up, widths to cut rounded down.</source>
        <translation>Tarvello. La largeur varie selon S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, rapport FPL R1473) ; humidités du bois d’après l’équation de sorption du Wood Handbook. Fractions de pouce : jeux, écarts et lumières arrondis au-dessus, largeurs de débit au-dessous.</translation>
    </message>
    <message>
        <source>This printout is %1 pages long. Print it?</source>
        <translation>Cette impression fait %1 pages. L’imprimer ?</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression…</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>RH --&gt;</source>
        <translation>HR --&gt;</translation>
    </message>
    <message>
        <source>Initial Temperature = %1</source>
        <translation>Température initiale = %1</translation>
    </message>
    <message>
        <source>Initial Relative Humidity = %1%</source>
        <translation>Humidité relative initiale = %1%</translation>
    </message>
    <message>
        <source>Initial Equilibrium Moisture Content = %1</source>
        <translation>Humidité d’équilibre initiale = %1</translation>
    </message>
    <message>
        <source>Initial to Final Shrinkage for %1</source>
        <translation>Retrait de l’état initial à l’état final pour %1</translation>
    </message>
    <message>
        <source>INITIAL CONDITIONS:</source>
        <translation>CONDITIONS INITIALES :</translation>
    </message>
    <message>
        <source>Initial Temperature: %1</source>
        <translation>Température initiale : %1</translation>
    </message>
    <message>
        <source>Initial Relative Humidity: %1%</source>
        <translation>Humidité relative initiale : %1%</translation>
    </message>
    <message>
        <source>Initial Equilibrium Moisture Content: %1%</source>
        <translation>Humidité d’équilibre initiale : %1%</translation>
    </message>
    <message>
        <source>Initial Radial Length: %1</source>
        <translation>Longueur radiale initiale : %1</translation>
    </message>
    <message>
        <source>Initial Tangential Length: %1</source>
        <translation>Longueur tangentielle initiale : %1</translation>
    </message>
    <message>
        <source>FINAL CONDITIONS:</source>
        <translation>CONDITIONS FINALES :</translation>
    </message>
    <message>
        <source>Final Temperature: %1</source>
        <translation>Température finale : %1</translation>
    </message>
    <message>
        <source>Final Relative Humidity: %1%</source>
        <translation>Humidité relative finale : %1%</translation>
    </message>
    <message>
        <source>Final Equilibrium Moisture Content: %1%</source>
        <translation>Humidité d’équilibre finale : %1%</translation>
    </message>
    <message>
        <source>Final Radial Length: %1</source>
        <translation>Longueur radiale finale : %1</translation>
    </message>
    <message>
        <source>Final Tangential Length: %1</source>
        <translation>Longueur tangentielle finale : %1</translation>
    </message>
    <message>
        <source>ESTIMATED SHRINKAGE:</source>
        <translation>RETRAIT ESTIMÉ :</translation>
    </message>
    <message>
        <source>Change in Radial Length: %1</source>
        <translation>Variation de la longueur radiale : %1</translation>
    </message>
    <message>
        <source>Change in Tangential Length: %1</source>
        <translation>Variation de la longueur tangentielle : %1</translation>
    </message>
    <message>
        <source>Estimated Radial Length Change for %1</source>
        <translation>Variation estimée de la longueur radiale pour %1</translation>
    </message>
    <message>
        <source>Initial Radial Length = %1</source>
        <translation>Longueur radiale initiale = %1</translation>
    </message>
    <message>
        <source>Estimated Tangential Length Change for %1</source>
        <translation>Variation estimée de la longueur tangentielle pour %1</translation>
    </message>
    <message>
        <source>Initial Tangential Length = %1</source>
        <translation>Longueur tangentielle initiale = %1</translation>
    </message>
    <message>
        <source>Estimated Equilibrium Moisture Content as a Function of Temperature and Relative Humidity</source>
        <translation>Humidité d’équilibre estimée en fonction de la température et de l’humidité relative</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Estimated Wood Movement</source>
        <translation>Mouvement du bois estimé</translation>
    </message>
    <message>
        <source>Selected Wood:</source>
        <translation>Essence :</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Moisture Content (%)</source>
        <translation>Humidité du bois (%)</translation>
    </message>
    <message>
        <source>Initial Radial Length</source>
        <translation>Longueur radiale</translation>
    </message>
    <message>
        <source>Init Tangential Length</source>
        <translation>Longueur tangentielle</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Final Radial Length</source>
        <translation>Longueur radiale</translation>
    </message>
    <message>
        <source>Final Tangential Length</source>
        <translation>Longueur tangentielle</translation>
    </message>
    <message>
        <source>Radial Change</source>
        <translation>Variation radiale</translation>
    </message>
    <message>
        <source>Tangential Change</source>
        <translation>Variation tangentielle</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Selected wood</source>
        <translation>Essence choisie</translation>
    </message>
    <message>
        <source>Initial moisture content (%)</source>
        <translation>Humidité du bois initiale (%)</translation>
    </message>
    <message>
        <source>Initial radial length</source>
        <translation>Longueur radiale initiale</translation>
    </message>
    <message>
        <source>Initial tangential length</source>
        <translation>Longueur tangentielle initiale</translation>
    </message>
    <message>
        <source>Final moisture content (%)</source>
        <translation>Humidité du bois finale (%)</translation>
    </message>
    <message>
        <source>Final radial length</source>
        <translation>Longueur radiale finale</translation>
    </message>
    <message>
        <source>Final tangential length</source>
        <translation>Longueur tangentielle finale</translation>
    </message>
    <message>
        <source>Radial change</source>
        <translation>Variation radiale</translation>
    </message>
    <message>
        <source>Tangential change</source>
        <translation>Variation tangentielle</translation>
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
        <translation>%1 par saison : %2 ; %3 %4</translation>
    </message>
</context>
<context>
    <name>SeasonsEditor</name>
    <message>
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>Not used: this season is given by its moisture content. Clear the MC cell to use the temperature and humidity.</source>
        <translation>Inutilisé : cette saison est donnée par son humidité du bois. Vider la cellule H pour utiliser la température et l’humidité de l’air.</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>inutilisé</translation>
    </message>
    <message>
        <source>%1 moisture content</source>
        <translation>%1 humidité du bois</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1 température</translation>
    </message>
    <message>
        <source>%1 relative humidity</source>
        <translation>%1 humidité relative</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Température (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>ShrinkageGraphDialog</name>
    <message>
        <source>Estimated Shrinkage</source>
        <translation>Retrait estimé</translation>
    </message>
    <message>
        <source>Shrinkage graph</source>
        <translation>Graphique du retrait</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Estimated Length Change for %1 from %2  @ RH of %3%  to %4</source>
        <translation>Variation de longueur estimée pour %1 de %2  @ HR de %3%  à %4</translation>
    </message>
    <message>
        <source>Estimated Length Change for %1 from EMC of%2%  to %3</source>
        <translation>Variation de longueur estimée pour %1 d’une humidité d’équilibre de %2%  à %3</translation>
    </message>
    <message>
        <source>Relative Humidity (%)</source>
        <translation>Humidité relative (%)</translation>
    </message>
    <message>
        <source>Estimated Change in Length</source>
        <translation>Variation de longueur estimée</translation>
    </message>
    <message>
        <source>Radial (Initial Length %1)</source>
        <translation>Radial (longueur initiale %1)</translation>
    </message>
    <message>
        <source>Tangential (Initial Length %1)</source>
        <translation>Tangentiel (longueur initiale %1)</translation>
    </message>
</context>
<context>
    <name>ShrinkageTableDialog</name>
    <message>
        <source>Estimated Shrinkage Table</source>
        <translation>Tableau du retrait estimé</translation>
    </message>
    <message>
        <source>Estimated Radial Length Change for</source>
        <translation>Variation estimée de la longueur radiale pour</translation>
    </message>
    <message>
        <source>Initial Radial Length:</source>
        <translation>Longueur radiale initiale :</translation>
    </message>
    <message>
        <source>Estimated Tangential Length Change for</source>
        <translation>Variation estimée de la longueur tangentielle pour</translation>
    </message>
    <message>
        <source>Initial Tangential Length:</source>
        <translation>Longueur tangentielle initiale :</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Radial length change</source>
        <translation>Variation de la longueur radiale</translation>
    </message>
    <message>
        <source>Tangential length change</source>
        <translation>Variation de la longueur tangentielle</translation>
    </message>
    <message>
        <source>RH --&gt;</source>
        <translation>HR --&gt;</translation>
    </message>
    <message>
        <source>Initial Temperature: %1 %2,      Initial RH: %3%</source>
        <translation>Température initiale : %1 %2,      HR initiale : %3%</translation>
    </message>
    <message>
        <source>Initial Equilibrium Moisture Content: %1%</source>
        <translation>Humidité d’équilibre initiale : %1%</translation>
    </message>
</context>
<context>
    <name>SpeciesFile</name>
    <message>
        <source>%1 is larger than 16 MB: no species file is that large, so it was not read</source>
        <translation>%1 dépasse 16 Mo : aucun fichier d’essences n’est aussi volumineux, il n’a donc pas été lu</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’E/S %1</translation>
    </message>
</context>
<context>
    <name>WoodSpeciesPicker</name>
    <message>
        <source>Domestic hardwoods</source>
        <translation>Feuillus indigènes</translation>
    </message>
    <message>
        <source>Domestic softwoods</source>
        <translation>Résineux indigènes</translation>
    </message>
    <message>
        <source>Imported woods</source>
        <translation>Bois importés</translation>
    </message>
    <message>
        <source>Custom (type the radial and tangential totals)</source>
        <translation>Personnalisé (taper les retraits totaux radial et tangentiel)</translation>
    </message>
    <message>
        <source>%1 (%2; R %3 %, T %4 %)</source>
        <translation>%1 (%2 ; R %3 %, T %4 %)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Pick a species from the list, or Custom</source>
        <translation>Choisir une essence dans la liste, ou « Personnalisé »</translation>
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
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Temperature (deg F)</source>
        <translation>Température (°F)</translation>
    </message>
    <message>
        <source>RH %1%</source>
        <translation>HR %1%</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>Tarvello User Guide</source>
        <translation>Guide d’utilisation de Tarvello</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide d’utilisation</translation>
    </message>
    <message>
        <source>qrc:/help/userguide.html</source>
        <extracomment>The user guide&apos;s page in this language: qrc:/help/userguide_&lt;language&gt;.html</extracomment>
        <translation>qrc:/help/userguide_fr.html</translation>
    </message>
</context>
<context>
    <name>XYGraph</name>
    <message>
        <source>MAX/MIN VALUES INCONSISTENT</source>
        <translation>VALEURS MAX/MIN INCOHÉRENTES</translation>
    </message>
    <message>
        <source>, from %1 to %2</source>
        <translation>, de %1 à %2</translation>
    </message>
    <message>
        <source>Horizontal axis: %1</source>
        <translation>Axe horizontal : %1</translation>
    </message>
    <message>
        <source>Vertical axis: %1</source>
        <translation>Axe vertical : %1</translation>
    </message>
    <message>
        <source>Legend: %1.</source>
        <translation>Légende : %1.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 point</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
</context>
</TS>
