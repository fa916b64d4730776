// The main window starts with the species and inputs it was closed with,
// kept in the settings file's [MainWindow] section; a file without the
// section starts it as before, and a start that failed keeps the section.
#include "data/inifile.h"
#include "data/mainwindowsettings.h"
#include "testsupport.h"
#include "ui/mainwindow.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder()
    {
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
            QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
    }
    ProgramFiles files() const
    {
        return ProgramFiles{(dir.path() + "/").toStdString(), dir.filePath("tarvello.ini").toStdString()};
    }
    QByteArray settings() const
    {
        QFile file(dir.filePath("tarvello.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool writeSettings(const QByteArray &bytes) const
    {
        QFile file(dir.filePath("tarvello.ini"));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

} // namespace

class TestLastInputs : public QObject {
    Q_OBJECT

    QPrinter printer_;
    TestDialogs dialogs_;

private slots:
    void initTestCase() { useProgramFont(); }
    void cleanup() { QCOMPARE(dialogs_.takeBoxes(), QStringList()); }

    void keptThroughClose()
    {
        ProgramFolder folder;
        {
            ProgramWindows windows(folder.files(), printer_, dialogs_);
            MainWindow &form = *windows.mainWindow;
            const MainWindowControls ui(&form);
            form.selectWoodGroup(DomesticHardwoods);
            ui.woodList->setCurrentItem(ui.woodList->findItems("Oak, northern red", Qt::MatchExactly).first());
            form.selectMode(MoistureContentInput);
            form.selectCalculation(ShrinkageTableCalculation);
            // Before the texts: a choice rewrites the length fields.
            form.selectTemperature(CelsiusScale);
            ui.initialTemperatureEdit->setText("68");
            ui.initialHumidityEdit->setText("35");
            ui.initialMoistureEdit->setText("9.5");
            ui.initialRadialLengthEdit->setText("7/8");
            ui.initialTangentialLengthEdit->setText("8 1/4");
            ui.finalTemperatureEdit->setText("80");
            ui.finalHumidityEdit->setText("75");
            ui.finalMoistureEdit->setText("14");
            ui.exitAction->trigger();
        }
        QVERIFY(folder.settings().contains("\n[MainWindow]"));
        // The classic settings come first, as they always have.
        QVERIFY(folder.settings().startsWith("[NormalFont]"));

        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        QCOMPARE(form.woodGroupIndex(), int(DomesticHardwoods));
        QCOMPARE(ui.woodList->count(), 72);
        QVERIFY(ui.woodList->currentItem());
        QCOMPARE(ui.woodList->currentItem()->text(), QString("Oak, northern red"));
        QCOMPARE(form.state().selectedWoodName, QString("Oak, northern red"));
        QCOMPARE(form.state().selectedRadialShrinkage, 4.0f);
        QCOMPARE(form.state().selectedTangentialShrinkage, 8.6f);
        QCOMPARE(form.modeIndex(), MoistureContentInput);
        QVERIFY(!form.state().temperatureHumidityMode);
        QCOMPARE(form.calculationIndex(), ShrinkageTableCalculation);
        QCOMPARE(form.temperatureIndex(), CelsiusScale);
        QCOMPARE(ui.initialTemperatureEdit->text(), QString("68"));
        QCOMPARE(ui.initialHumidityEdit->text(), QString("35"));
        QCOMPARE(ui.initialMoistureEdit->text(), QString("9.5"));
        QCOMPARE(ui.finalTemperatureEdit->text(), QString("80"));
        QCOMPARE(ui.finalHumidityEdit->text(), QString("75"));
        QCOMPARE(ui.finalMoistureEdit->text(), QString("14"));
        // The lengths as on leaving their fields: 7/8 = 0.875, 8 1/4 = 8.25,
        // shown with three decimals.
        QCOMPARE(form.state().initialRadialLength, 0.875f);
        QCOMPARE(form.state().initialTangentialLength, 8.25f);
        QCOMPARE(ui.initialRadialLengthEdit->text(), QString("0.875"));
        QCOMPARE(ui.initialTangentialLengthEdit->text(), QString("8.250"));
        // The window is as the choices make it: the table hides the final
        // conditions, the moisture content mode greys the climate fields.
        QVERIFY(ui.finalPanel->isHidden());
        QVERIFY(!ui.initialTemperatureEdit->isEnabled());
        QVERIFY(ui.initialMoistureEdit->isEnabled());
        windows.mainWindow->close();
    }

    void speciesPickedInAnotherGroup()
    {
        // Picked among the hardwoods, then the softwoods shown: the next
        // start shows the softwoods with no line selected, and Compute still
        // uses the hardwood.
        ProgramFolder folder;
        {
            ProgramWindows windows(folder.files(), printer_, dialogs_);
            MainWindow &form = *windows.mainWindow;
            const MainWindowControls ui(&form);
            form.selectWoodGroup(DomesticHardwoods);
            ui.woodList->setCurrentRow(0);
            form.selectWoodGroup(DomesticSoftwoods);
            ui.exitAction->trigger();
        }
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        QCOMPARE(form.woodGroupIndex(), int(DomesticSoftwoods));
        QCOMPARE(ui.woodList->count(), 42);
        QVERIFY(ui.woodList->selectedItems().isEmpty());
        QCOMPARE(form.state().selectedWoodName, QString("Alder, red"));
        QCOMPARE(form.state().selectedRadialShrinkage, 4.4f);
        QCOMPARE(form.state().selectedTangentialShrinkage, 7.3f);
        windows.mainWindow->close();
    }

    void oldFileStartsAsBefore()
    {
        // A settings file without the section: the settings it holds apply,
        // and the window starts as it always has.
        ProgramFolder folder;
        QFile fixture(QStringLiteral(TEST_FIXTURES "/../../data/fixtures/settings/defaults.ini"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QVERIFY(folder.writeSettings(fixture.readAll().replace("Celsius=0", "Celsius=1")));
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        QCOMPARE(form.temperatureIndex(), CelsiusScale);
        QCOMPARE(form.modeIndex(), TemperatureHumidityInput);
        QCOMPARE(form.calculationIndex(), InitialFinalCalculation);
        QCOMPARE(form.woodGroupIndex(), NoChoice);
        QVERIFY(form.state().selectedWoodName.isEmpty());
        QCOMPARE(ui.initialRadialLengthEdit->text(), QString("1.000"));
        QVERIFY(!ui.finalPanel->isHidden());
        windows.mainWindow->close();
    }

    void unknownSpeciesAndDamagedValues()
    {
        // A species no longer in the files, a length the model cannot hold
        // and choices out of range: no selection, the default length, the
        // default choices; nothing is told.
        ProgramFolder folder;
        QVERIFY(folder.writeSettings("[MainWindow]\nWoodGroup=7\nSpecies=Unobtainium\nMode=9\nCalculation=-3\n"
                                     "InitialRadialLength=1e40\nInitialTangentialLength=2.5\nInitialTemperature=72\n"));
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        QCOMPARE(form.woodGroupIndex(), NoChoice);
        QVERIFY(form.state().selectedWoodName.isEmpty());
        QCOMPARE(form.modeIndex(), TemperatureHumidityInput);
        QCOMPARE(form.calculationIndex(), InitialFinalCalculation);
        QCOMPARE(form.state().initialRadialLength, 1.0f);
        QCOMPARE(form.state().initialTangentialLength, 2.5f);
        QCOMPARE(ui.initialTemperatureEdit->text(), QString("72"));
        windows.mainWindow->close();
    }

    void fieldsFullToTheirLimit_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("entered"); // typed, or pasted into an empty field
        QTest::addColumn<QString>("kept");    // what the field then holds
        // A field holds 80 characters. Each text a number, so that the length
        // fields read it back: 3 and 2.
        const QString three = "3." + QString(78, '0');
        QTest::newRow("typed past the limit") << false << three + "12345" << three;
        QTest::newRow("32767 characters pasted") << true << "2." + QString(32765, '0') << "2." + QString(78, '0');
    }

    void fieldsFullToTheirLimit()
    {
        // Every field as full as it can be: Exit writes the settings without
        // a word, and the next start reads every text back.
        QFETCH(bool, pasted);
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        ProgramFolder folder;
        {
            ProgramWindows windows(folder.files(), printer_, dialogs_);
            MainWindow &form = *windows.mainWindow;
            const MainWindowControls ui(&form);
            QApplication::clipboard()->setText(entered);
            auto enter = [&](SpinEdit *edit) {
                QVERIFY(edit->isEnabled());
                edit->setText({});
                if (pasted)
                    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                else
                    QTest::keyClicks(edit, entered);
                QCOMPARE(edit->text(), kept);
            };
            // The moisture contents can be typed into in their mode only; a
            // choice rewrites the length fields, so they come last.
            form.selectMode(MoistureContentInput);
            for (SpinEdit *edit : {ui.initialMoistureEdit, ui.finalMoistureEdit})
                enter(edit);
            form.selectMode(TemperatureHumidityInput);
            for (SpinEdit *edit : {ui.initialTemperatureEdit, ui.initialHumidityEdit, ui.finalTemperatureEdit,
                                   ui.finalHumidityEdit, ui.initialRadialLengthEdit, ui.initialTangentialLengthEdit})
                enter(edit);
            if (QTest::currentTestFailed())
                return;
            ui.exitAction->trigger();
        }
        const QString path = folder.dir.filePath("tarvello.ini");
        QVERIFY(QFileInfo(path).size() <= qint64(IniFile::MaxFileSize));
        const MainWindowSettings stored = loadMainWindowSettings(path.toStdString());
        QVERIFY(stored.present);
        for (const std::string *text :
             {&stored.initialTemperature, &stored.initialHumidity, &stored.initialMoisture, &stored.initialRadialLength,
              &stored.initialTangentialLength, &stored.finalTemperature, &stored.finalHumidity, &stored.finalMoisture})
            QCOMPARE(QString::fromStdString(*text), kept);

        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        for (SpinEdit *edit : {ui.initialTemperatureEdit, ui.initialHumidityEdit, ui.initialMoistureEdit,
                               ui.finalTemperatureEdit, ui.finalHumidityEdit, ui.finalMoistureEdit})
            QCOMPARE(edit->text(), kept);
        // The lengths as on leaving their fields, with three decimals.
        const QString length = kept.left(1) + ".000";
        QCOMPARE(ui.initialRadialLengthEdit->text(), length);
        QCOMPARE(ui.initialTangentialLengthEdit->text(), length);
        windows.mainWindow->close();
    }

    void failedStartKeepsTheSection()
    {
        // Without the hardwood file the window stays in its designed state;
        // closing it must not overwrite the inputs of the last good run.
        ProgramFolder folder;
        QVERIFY(folder.writeSettings("[MainWindow]\nSpecies=Cherry, black\nInitialTemperature=66\n"));
        QFile::remove(folder.dir.filePath("HardwoodTable.txt"));
        dialogs_.answerNextBox();
        {
            ProgramWindows windows(folder.files(), printer_, dialogs_);
            QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: File not found."});
            windows.mainWindow->close();
        }
        QVERIFY(folder.settings().contains("Species=Cherry, black"));
        QVERIFY(folder.settings().contains("InitialTemperature=66"));
        QVERIFY(folder.settings().contains("[Miscellaneous]"));
    }
};

QTEST_MAIN(TestLastInputs)
#include "tst_lastinputs.moc"
