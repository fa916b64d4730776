#include "piececommandline.h"

#include "apperror.h"
#include "piececommand.h"
#include "woodspecies.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <string_view>
#include <iostream>

std::optional<int> runWithoutWindow(int &argc, char **argv)
{
    // These options ask for work without a window; piece files open the
    // windows, and Qt's own options (-platform, -style ...) go to them.
    bool options = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const std::string_view option : {"--report", "--csv", "--help", "--help-all", "-h", "-?", "--version", "-v"})
            options = options || argument == option || (option == "--report" && argument.starts_with("--report="));
    }
    if (!options)
        return std::nullopt;

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Tarvello");
    QCoreApplication::setApplicationVersion(TARVELLO_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription("How much wood swells or shrinks when the climate changes.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report("report", "Print the results of the piece in <file> and exit.", "file");
    const QCommandLineOption csv("csv", "With --report: print every part and state as CSV.");
    parser.addOption(report);
    parser.addOption(csv);
    parser.addPositionalArgument("piece", "Piece files (.tarvello) to open.", "[piece...]");
    parser.process(application);
    if (!parser.isSet(report)) {
        std::cerr << "tarvello: --csv goes with --report\n";
        return ReportRefused;
    }
    SpeciesTables species;
    try {
        loadSpeciesTables(species);
    } catch (const AppError &error) {
        std::cerr << "tarvello: the species tables: " << error.message() << '\n';
        return ReportRefused;
    }
    return reportPiece(parser.value(report), parser.isSet(csv), species, std::cout, std::cerr);
}
