// Every window as a person sees it: no caption may be clipped under the
// program's font. With TARVELLO_RENDER_DIR set, each window is also saved as
// a PNG there, filled with a worked case, to be looked at.
#include "aboutbox.h"
#include "credits.h"
#include "emctable.h"
#include "fontcolordialog.h"
#include "messageboxes.h"
#include "programwindows.h"
#include "resultsform.h"
#include "rhgraph.h"
#include "shrinkagetable.h"
#include "testsupport.h"
#include "ui_mainform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The room a caption needs beside its indicator (radio buttons, check boxes).
int IndicatorRoom(const QWidget *widget)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    const QStyle *style = widget->style();
    if (qobject_cast<const QRadioButton *>(widget))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, widget) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, widget);
    return 0;
}

// Captions wider than the control that shows them.
QStringList ClippedCaptions(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                clipped << label->objectName() + " (wrapped text too tall)";
            continue;
        }
        const int need = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
        if (need > label->contentsRect().width() || label->fontMetrics().height() > label->height())
            clipped << QString("%1 (%2 > %3)").arg(label->objectName()).arg(need).arg(label->width());
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        const int need = button->fontMetrics().horizontalAdvance(button->text().remove('&')) +
                         IndicatorRoom(button) + (qobject_cast<const QRadioButton *>(button) ? 2 : 8);
        if (need > button->width())
            clipped << QString("%1 (%2 > %3)").arg(button->objectName()).arg(need).arg(button->width());
    }
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        const int need = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        if (need > group->width())
            clipped << group->objectName();
    }
    return clipped;
}

void Save(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
    if (dir.isEmpty())
        return;
    window->grab().save(dir + "/" + name + ".png");
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windows();

private:
    QPrinter printer_;
};

void TestScreens::initTestCase()
{
    UseProgramFont();
}

void TestScreens::windows()
{
    QTemporaryDir dir;
    for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
        QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
    ProgramWindows windows(ProgramFiles{(dir.path() + "/").toStdString(), dir.filePath("x.ini").toStdString()},
                           printer_);
    TForm1 &form = *windows.Form1;
    Ui::TForm1 *ui = form.Controls();
    form.SelectWoodGroup(DomesticHardwoods);
    ui->WoodList->setCurrentRow(3);
    ui->InitTempEdit->setText("70");
    ui->InitRHEdit->setText("50");
    ui->FinalTempEdit->setText("70");
    ui->FinalRHEdit->setText("80");
    ui->InitialRadialLengthEdit->setText("10");
    ui->InitialTangentialLengthEdit->setText("10");
    form.InitialRadialLengthEditExit();
    form.InitialTangentialLengthEditExit();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Save(&form, "main");
    QCOMPARE(ClippedCaptions(&form).join(", "), QString());

    // The worked case in every result window.
    form.State().SelectedWoodName = "Example Wood";
    form.State().SelectedRadialShrinkage = 4.0f;
    form.State().SelectedTangentialShrinkage = 8.0f;
    const MainWindowInputs inputs = form.Inputs();
    ResultWindows &made = form.Windows();
    const auto aboutBox = made.NewAboutBox();
    const auto creditsDlg = made.NewCreditsDlg();
    const auto results = made.NewResults();
    const auto shrinkTable = made.NewShrinkTable();
    const auto emcForm = made.NewEMCform();
    const auto rhGraphForm = made.NewRHGraphForm();
    results->ComputeInitialFinal(inputs);
    shrinkTable->ComputeShrinkageTable(inputs);
    emcForm->ComputeEMCTable();
    rhGraphForm->ComputeShrinkageGraph(inputs);

    const std::pair<QWidget *, const char *> shown[] = {
        {aboutBox.get(), "about"},     {creditsDlg.get(), "credits"},  {results.get(), "results"},
        {shrinkTable.get(), "shrinktable"}, {emcForm.get(), "emctable"}, {rhGraphForm.get(), "rhgraph"},
    };
    for (const auto &[window, name] : shown) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(ClippedCaptions(window).join(", "), QString());
        Save(window, name);
        window->hide();
    }

    // The font dialog of the font commands.
    FontColorDialog fonts(&form);
    fonts.setCurrentFont(form.State().TableFont);
    fonts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fonts));
    QCOMPARE(ClippedCaptions(&fonts).join(", "), QString());
    Save(&fonts, "fontdialog");
    fonts.hide();

    // The other modes of the main window.
    form.SelectMode(1);
    form.SelectCalculation(2);
    QCOMPARE(ClippedCaptions(&form).join(", "), QString());
    Save(&form, "main_mc_graph");
    form.SelectCalculation(3);
    Save(&form, "main_emc");
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
