#include "piececommandline.h"

#include "apperror.h"
#include "piececommand.h"
#include "woodspecies.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
#include <iostream>

std::optional<int> runWithoutWindow(int &argc, char **argv)
{
    // Options ask for work without a window; piece files alone open them.
    bool options = false;
    for (int i = 1; i < argc; ++i)
        options = options || (argv[i][0] == '-' && std::strcmp(argv[i], "-") != 0);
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
