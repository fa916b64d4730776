// The planner with a climate log: reading through the open dialog, from the
// command line's hook and by a drop; the seasons it gives (the driest and
// most humid states or the monthly means), the questions the file leaves
// open, a refused file and a cancelled reading leaving the planner as it
// was, the outputs naming the log, and the chart's month labels.
#include "ui/climatelogpanel.h"
#include "ui/widgets/climateyearchart.h"
#include "ui/movementplannerwindow.h"
#include "testsupport.h"

#include <QComboBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <cmath>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(TEST_FIXTURES "/../../core/fixtures/") + QLatin1String(name);
}

QStringList seasonRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join('|');
    }
    return rows;
}

// A year of readings, one a day at noon at 70 F: 30 % RH in January and
// February, 80 % in July and August, 50 % otherwise (EMC 6.171729 %,
// 15.997029 % and 9.246305 %). Smoothed over 7 days the driest state is
// 6.17 % from January 8th, the most humid 16.00 % on August 31st.
void writeYear(const QString &path, const char *dateFormat = "yyyy-MM-dd")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Temperature (F),RH (%)\n");
    for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
        const int month = day.month();
        const int humidity = month <= 2 ? 30 : (month == 7 || month == 8) ? 80 : 50;
        file.write(QStringLiteral("%1 12:00,70,%2\n").arg(day.toString(dateFormat)).arg(humidity).toLatin1());
    }
}

} // namespace

class TestClimateLogPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readThroughTheOpenDialog();
    void monthlyMeansAndSmoothing();
    void questionsTheFileLeavesOpen();
    void refusedFileChangesNothing();
    void cancelledReadingChangesNothing();
    void dropOntoThePlanner();
    void monthLabelsNeverOverlap_data();
    void monthLabelsNeverOverlap();
    void render();

private:
    std::unique_ptr<MovementPlannerWindow> makePlanner();

    SpeciesTables species_;
    TestDialogs dialogs_;
    QPrinter printer_;
    QTemporaryDir dir_;
    QString settingsPath_;
    QString yearPath_;
};

void TestClimateLogPanel::initTestCase()
{
    useProgramFont();
    loadSpeciesTables(species_, SPECIES_DIR "/");
    yearPath_ = dir_.filePath("shop year.csv");
    writeYear(yearPath_);
}

void TestClimateLogPanel::init()
{
    settingsPath_ = dir_.filePath(QString("settings-%1.ini").arg(QTest::currentTestFunction()));
}

std::unique_ptr<MovementPlannerWindow> TestClimateLogPanel::makePlanner()
{
    auto planner = std::make_unique<MovementPlannerWindow>(species_, false,
                                                           ProgramPrinter([this]() -> QPrinter & { return printer_; }),
                                                           dialogs_, settingsPath_.toStdString());
    planner->selectSpecies("Cherry, black");
    return planner;
}

void TestClimateLogPanel::readThroughTheOpenDialog()
{
    auto planner = makePlanner();
    planner->show();
    const QStringList before = seasonRows(child<QTableWidget>(planner.get(), "seasonsTable"));
    dialogs_.answerNextOpenFileName(yearPath_);
    child<QPushButton>(planner.get(), "readLogButton")->click();

    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")),
             QStringList({"Driest (2025-01-08)|||6.17", "Most humid (2025-08-31)|||16.00"}));
    QVERIFY(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")) != before);
    // The made-at state is the user's still: 70 F and 45 % by default.
    QVERIFY(planner->results().has_value());
    QCOMPARE(QString::fromStdString(planner->results()->madeAt).left(8), QString("70 deg F"));
    // Copy, CSV and the shop card name the log, its period, the readings,
    // the skipped lines and the smoothing.
    const QString expected = "Climate log\tshop year.csv, 2025-01-01 12:00 to 2025-12-31 12:00, 365 readings, no lines "
                             "skipped; EMC smoothed over 7 days (Wood Handbook, FPL-GTR-190, 2010)\n";
    QVERIFY2(planner->tabSeparatedText().contains(expected), qPrintable(planner->tabSeparatedText()));
    QVERIFY(planner->csvText().contains("Climate log,\"shop year.csv, 2025-01-01 12:00 to 2025-12-31 12:00, 365 "
                                        "readings, no lines skipped; EMC smoothed over 7 days (Wood Handbook, "
                                        "FPL-GTR-190, 2010)\"\r\n"));
    const auto *facts = child<QLabel>(planner.get(), "logFactsLabel");
    QVERIFY(facts->text().contains("Driest 6.17 % on 2025-01-08; most humid 16.00 % on 2025-08-31."));
    QVERIFY(facts->text().contains("Wood Handbook, FPL-GTR-190, 2010"));
    const auto *chart = child<ClimateYearChart>(planner.get(), "yearChart");
    QVERIFY(chart->isVisible());
    QVERIFY(chart->accessibleDescription().contains("board width from"));

    // Closing the log: the seasons stay, the outputs no longer name it.
    child<QPushButton>(planner.get(), "closeLogButton")->click();
    QVERIFY(!planner->tabSeparatedText().contains("Climate log"));
    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")).size(), 2);
    QVERIFY(!chart->isVisible());
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestClimateLogPanel::monthlyMeansAndSmoothing()
{
    auto planner = makePlanner();
    QVERIFY(planner->readClimateLog(yearPath_));
    child<QComboBox>(planner.get(), "logSeasonsCombo")->setCurrentIndex(ClimateLogPanel::MonthlyMeans);
    const QStringList rows = seasonRows(child<QTableWidget>(planner.get(), "seasonsTable"));
    QCOMPARE(rows.size(), 12);
    // January holds the EMC of 30 % all month: 6.17; so does February.
    QCOMPARE(rows.first(), QString("January 2025|||6.17"));
    QCOMPARE(rows[1], QString("February 2025|||6.17"));
    QVERIFY(rows.last().startsWith("December 2025|||9.2"));

    // A longer smoothing time: 60 days is more than the 59 dry days, so the
    // driest is counted from March 2nd; the log of a year is long enough.
    child<QComboBox>(planner.get(), "logSeasonsCombo")->setCurrentIndex(ClimateLogPanel::DriestAndMostHumid);
    child<QSpinBox>(planner.get(), "smoothingSpin")->setValue(60);
    const QStringList slow = seasonRows(child<QTableWidget>(planner.get(), "seasonsTable"));
    QCOMPARE(slow.size(), 2);
    QVERIFY2(slow[0].startsWith("Driest (2025-03-02)"), qPrintable(slow[0]));
    QVERIFY(planner->tabSeparatedText().contains("EMC smoothed over 60 days"));
}

void TestClimateLogPanel::questionsTheFileLeavesOpen()
{
    auto planner = makePlanner();
    const QStringList before = seasonRows(child<QTableWidget>(planner.get(), "seasonsTable"));
    // A history without a unit: asked, the values suggesting Celsius. The
    // log covers five hours: too short for a season, the seasons stay.
    dialogs_.answerNextChoice(0);
    QVERIFY(planner->readClimateLog(fixture("home_automation.csv")));
    QStringList questions = dialogs_.takeChoiceQuestions();
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].startsWith("home_automation.csv does not say the unit of its temperatures. Read them in "
                                    "(the values suggest degrees Celsius): | degrees Celsius | degrees Fahrenheit"));
    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")), before);
    QVERIFY(child<QLabel>(planner.get(), "logFactsLabel")->text().contains("Too short to show a season"));

    // Dates no date tells the order of: asked; day first read again.
    const QString ambiguous = dir_.filePath("ambiguous.csv");
    writeYear(ambiguous, "MM/dd/yyyy");
    {
        // Only the first twelve days of each month: no day above 12.
        QFile file(ambiguous);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray kept;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty() && (line.startsWith("Date") || line.mid(3, 2).toInt() <= 12))
                kept += line + '\n';
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
    }
    child<QComboBox>(planner.get(), "logSeasonsCombo")->setCurrentIndex(ClimateLogPanel::MonthlyMeans);
    // Month first, January's twelve days are all dry.
    dialogs_.answerNextChoice(0);
    QVERIFY(planner->readClimateLog(ambiguous));
    questions = dialogs_.takeChoiceQuestions();
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].startsWith("No date in ambiguous.csv tells whether its dates, such as 03/04/2025, are "
                                    "month or day first. Read them: | Month first"));
    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")).first(), QString("January 2025|||6.17"));
    // Day first, "MM/01" is the first of January: January holds the first
    // day of each month, humid ones among them.
    dialogs_.answerNextChoice(1);
    QVERIFY(planner->readClimateLog(ambiguous));
    QCOMPARE(dialogs_.takeChoiceQuestions().size(), 1);
    QVERIFY(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")).first() != "January 2025|||6.17");
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestClimateLogPanel::refusedFileChangesNothing()
{
    auto planner = makePlanner();
    QVERIFY(planner->readClimateLog(yearPath_));
    const QStringList before = seasonRows(child<QTableWidget>(planner.get(), "seasonsTable"));
    const QString text = planner->tabSeparatedText();
    const QString bad = dir_.filePath("no humidity.csv");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("time,temperature_C\n2025-01-01 00:00,20\n");
    file.close();
    dialogs_.answerNextBox();
    QVERIFY(!planner->readClimateLog(bad));
    const QStringList boxes = dialogs_.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith("error: no humidity.csv cannot be read as a climate log. The file has no relative "
                                 "humidity column."),
             qPrintable(boxes[0]));
    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")), before);
    QCOMPARE(planner->tabSeparatedText(), text);
}

void TestClimateLogPanel::cancelledReadingChangesNothing()
{
    // Thirty megabytes of readings; Cancel is pressed as soon as the
    // reading starts.
    const QString big = dir_.filePath("big.csv");
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("time,temperature_C,humidity\n");
        QByteArray block;
        for (int i = 0; i < 10000; ++i)
            block += "2025-01-01 00:00,20.0,50.0,padding the line to make the file large\n";
        for (int i = 0; i < 50; ++i)
            file.write(block);
    }
    auto planner = makePlanner();
    const QStringList before = seasonRows(child<QTableWidget>(planner.get(), "seasonsTable"));
    bool pressed = false;
    QTimer poll;
    poll.setInterval(1);
    connect(&poll, &QTimer::timeout, this, [&pressed] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(widget); progress && !pressed) {
                progress->cancel();
                pressed = true;
            }
    });
    poll.start();
    QVERIFY(!planner->readClimateLog(big));
    poll.stop();
    QVERIFY(pressed);
    QVERIFY(!planner->climateLogPanel()->hasLog());
    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")), before);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestClimateLogPanel::dropOntoThePlanner()
{
    auto planner = makePlanner();
    planner->show();
    QVERIFY(planner->acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(yearPath_)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.get(), &drop);
    QVERIFY(planner->climateLogPanel()->hasLog());
    QCOMPARE(seasonRows(child<QTableWidget>(planner.get(), "seasonsTable")).first(),
             QString("Driest (2025-01-08)|||6.17"));
}

void TestClimateLogPanel::monthLabelsNeverOverlap_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("firstLabel");
    QTest::newRow("wide: full names") << 1400 << "January 2025";
    QTest::newRow("middle: short names") << 700 << "Jan 2025";
    QTest::newRow("narrow: initials") << 320 << "J";
}

void TestClimateLogPanel::monthLabelsNeverOverlap()
{
    QFETCH(int, width);
    auto planner = makePlanner();
    QVERIFY(planner->readClimateLog(yearPath_));
    auto *chart = child<ClimateYearChart>(planner.get(), "yearChart");
    ClimateYearChart alone;
    alone.setLocale(QLocale::c());
    alone.setYear(chart->points());
    alone.resize(width, 300);
    alone.grab();
    const QStringList labels = alone.shownMonthLabels();
    QTEST(labels.value(0), "firstLabel");
    // Every month is labelled when there is room for the short names.
    if (width >= 700)
        QCOMPARE(labels.size(), 12);
    QVERIFY(labels.size() >= 6);
}

// Pictures of the planner with a year loaded, in the light and a dark
// palette, for the README and for looking at; only with TARVELLO_RENDER_DIR.
void TestClimateLogPanel::render()
{
    const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("TARVELLO_RENDER_DIR not set");
    const QString year = dir + "/shop-2025.csv";
    {
        // A made-up shop: heated in winter, damp in summer, with daily swings.
        QFile file(year);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Timestamp,Temperature_Fahrenheit,Relative_Humidity\n");
        for (int hour = 0; hour < 365 * 24; ++hour) {
            const double day = hour / 24.0;
            const double season = -std::cos(2 * M_PI * (day - 20) / 365);
            const double daily = std::sin(2 * M_PI * day);
            const QDateTime time = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).addSecs(hour * 3600);
            file.write(QStringLiteral("%1,%2,%3\n")
                           .arg(time.toString("yyyy-MM-dd HH:mm:ss"))
                           .arg(68 + 6 * season + 3 * daily, 0, 'f', 1)
                           .arg(47 + 20 * season - 6 * daily + 4 * std::sin(day * 1.7), 0, 'f', 1)
                           .toLatin1());
        }
    }
    for (const bool dark : {false, true}) {
        const QPalette original = QApplication::palette();
        if (dark) {
            QPalette palette(QColor(60, 60, 64), QColor(45, 45, 48));
            palette.setColor(QPalette::Base, QColor(30, 30, 32));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
            palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
            QApplication::setPalette(palette);
        }
        auto planner = makePlanner();
        QVERIFY(planner->readClimateLog(year));
        // Placed first, so that its styles and fonts are set and its size
        // hint is the whole window's; then shown unscrolled.
        planner->placeBeside(nullptr);
        planner->resize(planner->sizeHint());
        planner->show();
        QVERIFY(QTest::qWaitForWindowExposed(planner.get()));
        QTest::qWait(50);
        planner->grab().save(dir + (dark ? "/movementplanner-log-dark.png" : "/movementplanner-log.png"));
        planner->hide();
        QApplication::setPalette(original);
    }
}

QTEST_MAIN(TestClimateLogPanel)
#include "tst_climatelogpanel.moc"
