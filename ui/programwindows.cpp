#include "programwindows.h"

#include "aboutbox.h"
#include "credits.h"
#include "emctable.h"
#include "resultsform.h"
#include "rhgraph.h"
#include "shrinkagetable.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QScreen>

void SetUpApplication(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvello.svg")));
    // The windows are laid out in pixels for a small sans-serif face.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    application.setFont(font);
}

ProgramWindows::ProgramWindows(ProgramFiles files, ProgramPrinter printer)
{
    Form1 = std::make_unique<TForm1>(std::move(files), printer);
    CalculationState &state = Form1->State();
    QWidget *owner = Form1.get();
    AboutBox = std::make_unique<TAboutBox>(owner);
    CreditsDlg = std::make_unique<TCreditsDlg>(owner);
    Results = std::make_unique<TResults>(state, printer, owner);
    ShrinkTable = std::make_unique<TShrinkTable>(state, printer, owner);
    EMCform = std::make_unique<TEMCform>(state, printer, owner);
    RHGraphForm = std::make_unique<TRHGraphForm>(state, printer, owner);
    Form1->SetResultWindows({AboutBox.get(), CreditsDlg.get(), Results.get(), ShrinkTable.get(), EMCform.get(),
                             RHGraphForm.get()});
}

ProgramWindows::~ProgramWindows()
{
    // The result windows are children of the main window: release them first.
    RHGraphForm.reset();
    EMCform.reset();
    ShrinkTable.reset();
    Results.reset();
    CreditsDlg.reset();
    AboutBox.reset();
    Form1.reset();
}

void ProgramWindows::ShowMainWindow()
{
    Form1->adjustSize();
    if (const QScreen *screen = Form1->screen()) {
        QRect frame = Form1->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        Form1->move(frame.topLeft());
    }
    Form1->show();
}
