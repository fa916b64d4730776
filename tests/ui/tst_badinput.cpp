// Bad input from end to end: damaged species files, damaged or unwritable
// settings files, and values that no calculation expects. Each case starts
// the program's whole set-up. The program must say what went wrong in its own
// words, keep what it could read, never show an infinity or a NaN, and never
// lose or damage a file.
#include "app/programwindows.h"
#include "data/inifile.h"
#include "testsupport.h"
#include "ui/handler.h"
#include "ui/piecewindow.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagetabledialog.h"
#include "ui/widgets/spinedit.h"
#include "ui/widgets/stringgrid.h"
#include "ui/widgets/xygraph.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <linux/capability.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// Folder of the shipped species files, set at build time. Each ProgramFolder copies from here
// unless it is given another folder.
const QString ShippedSpecies = QStringLiteral(SPECIES_DIR);
// Fixture files for these cases. The "woods" folder under it holds a full set of species files
// that several cases start from.
const QString Fixtures = QStringLiteral(TEST_FIXTURES "/badinput");
// The three files each ProgramFolder copies. badSpeciesFile swaps only the softwood one, so the
// other two show what a start keeps around a bad file.
const char *const SpeciesFiles[] = {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"};
// Table sizes when the shipped files are read untouched. badSpeciesFile always expects the full
// hardwood count, because that file is read before the bad one.
constexpr int ShippedHardwoods = 72;
constexpr int ShippedImported = 82;

// Besides the not-a-number and below-absolute-zero texts, these are the only boxes checkSound
// accepts. Any other message fails the case.
const QStringList FloatingPointErrors = {"error: Floating point division by zero.", "error: Floating point overflow.",
                                         "error: Invalid floating point operation."};

// The plain message that refuses a field whose text is not a number.
QString notANumber(const QString &field, const QString &text)
{
    // notANumber("Initial temperature", "abc") gives "message: Initial temperature: abc is not a
    // number", which isNotANumberMessage also matches.
    return "message: " + field + ": " + text + " is not a number";
}

bool isNotANumberMessage(const QString &message)
{
    // The match is anchored at both ends. The field name must start with Initial or Final,
    // followed by lower-case words: "Initial relative humidity" matches, "Made at temperature"
    // does not. Static, so the pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^message: (Initial|Final) [a-z ]+: .+ is not a number$"));
    return pattern.match(message).hasMatch();
}

// What the user types, field by field: the object name of a main-window edit
// and its text.
using Typing = QList<QPair<QString, QString>>;

// Order matters: compute types the entries in list order. When the focus is kept in a field, it
// stays in the last one typed.
Typing climates(const QString &initialTemperature, const QString &initialHumidity, const QString &finalTemperature,
                const QString &finalHumidity)
{
    return {{"initialTemperatureEdit", initialTemperature},
            {"initialHumidityEdit", initialHumidity},
            {"finalTemperatureEdit", finalTemperature},
            {"finalHumidityEdit", finalHumidity}};
}

Typing typedLengths(const QString &radial, const QString &tangential)
{
    // Lengths only. Combined with climates, this gives the six fields of a temperature and
    // humidity calculation.
    return {{"initialRadialLengthEdit", radial}, {"initialTangentialLengthEdit", tangential}};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened, so an unreadable file and an empty
    // file read alike.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the open worked and every byte was written. An existing file is truncated
    // first.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A folder with the three species files and room for the settings file.
struct ProgramFolder {
    // Removed with everything in it when the ProgramFolder dies. Any ModeRestorer for a file
    // inside must have run by then.
    QTemporaryDir dir;
    // The path where the program keeps its settings. Nothing is created here until the program
    // writes it.
    QString settingsPath;

    // settingsPath can use dir in its initialiser because dir is declared first and so is built
    // first. A failed copy is not checked here. A missing file shows up later as a wrong species
    // count.
    explicit ProgramFolder(const QString &from = ShippedSpecies) : settingsPath(dir.filePath("tarvello.ini"))
    {
        for (const char *name : SpeciesFiles)
            QFile::copy(from + "/" + name, dir.filePath(name));
    }
    // The species folder is passed with a trailing slash. The settings path is passed whole.
    ProgramFiles files() const { return ProgramFiles{(dir.path() + "/").toStdString(), settingsPath.toStdString()}; }
};

// Every entry under a folder with its kind and a digest of its contents, to
// tell whether anything was added, removed or changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keyed by path relative to the root. QMap keeps the keys sorted, so two snapshots compare
    // equal whatever order the iterator walked in.
    QMap<QString, QByteArray> entries;
    // Hidden and system entries are listed too. A hidden temporary file or a named pipe left
    // behind therefore counts as a change.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // lstat does not follow links. A link to itself is recorded by its target instead of
        // failing. "missing" stays when the entry vanished between listing and lstat.
        struct stat info {};
        QByteArray entry = "missing";
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
            // A named pipe ends up as "special" and is never opened, so taking a snapshot cannot
            // block on it. Regular files are hashed from readAll, so a file this process cannot
            // read hashes like an empty one.
            if (S_ISLNK(info.st_mode))
                entry = "link to " + QFile::encodeName(it.fileInfo().symLinkTarget());
            else if (S_ISDIR(info.st_mode))
                entry = "folder";
            else if (S_ISREG(info.st_mode))
                entry = "file " + QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
            else
                entry = "special";
        }
        // Two entries with the same relative path cannot occur, so insert never overwrites.
        entries.insert(QDir(root).relativeFilePath(path), entry);
    }
    return entries;
}

// While alive, file permissions bind this process even when it runs as root:
// the two capabilities that let root pass them are dropped from its effective
// set, and given back at the end.
class PermissionsBind {
public:
    PermissionsBind()
    {
        // Version 3 of the capability interface uses two data words, which is why saved_ holds two
        // entries. pid 0 names the calling thread.
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        // If the capabilities cannot be read, dropped_ stays false: nothing is lowered and nothing
        // is restored.
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // Only the effective set is lowered. The permitted set keeps both capabilities, which is
        // what lets the destructor raise them again.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Both capability numbers are below 32, so both bits live in the first data word.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // The capabilities are changed for the calling thread only, so the drop binds the test
        // thread that then builds the Session.
        dropped_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsBind()
    {
        // Restores the set saved before the drop, and only when the drop took place.
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBind(const PermissionsBind &) = delete;
    PermissionsBind &operator=(const PermissionsBind &) = delete;

    // Whether a file without read permission really cannot be read now.
    static bool hold()
    {
        // The probe lives in its own temporary folder, so the check leaves nothing in the folders
        // that are snapshotted.
        QTemporaryDir probeFolder;
        const QString probe = probeFolder.filePath("probe");
        // Mode 0 takes every permission away. If the file cannot be written or its mode cannot be
        // set, the check counts as failed.
        if (!writeAll(probe, "x") || !QFile::setPermissions(probe, {}))
            return false;
        const int fd = ::open(QFile::encodeName(probe).constData(), O_RDONLY);
        // Only EACCES counts as refused. Any other failure, or a successful open, means the
        // permissions cannot be relied on.
        const bool refused = fd < 0 && errno == EACCES;
        if (fd >= 0)
            ::close(fd);
        return refused;
    }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// Reason given to QSKIP when hold finds the permissions do not bind. The case is then skipped
// rather than failed.
constexpr const char *NoBindingPermissions =
    "file permissions do not bind this process (root keeps its override capabilities here)";

// Gives a file or folder its mode back when leaving the scope, so that the
// temporary folder can be cleaned up whatever happened.
struct ModeRestorer {
    QString path;
    mode_t mode;
    // chmod runs whatever the mode is now. Every case creates the restorer before it changes the
    // mode, so a QVERIFY that returns early still leaves a mode the folder can be cleaned up with.
    ~ModeRestorer() { ::chmod(QFile::encodeName(path).constData(), mode); }
};

// Opens the writing end of a named pipe and closes it again whenever a reader
// waits on it, so that a program blocked opening the pipe sees an empty file:
// the case then fails instead of hanging the test run.
class PipeUnblocker {
public:
    // thread_ is declared after path_ and stop_. Members are built in declaration order, so the
    // thread starts only once the path and the flag exist.
    explicit PipeUnblocker(QByteArray path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~PipeUnblocker()
    {
        // The loop sees the flag within one 20 ms pause. join then waits for the thread, so no
        // open runs after the destructor returns.
        stop_ = true;
        thread_.join();
    }
    PipeUnblocker(const PipeUnblocker &) = delete;
    PipeUnblocker &operator=(const PipeUnblocker &) = delete;

private:
    void run()
    {
        while (!stop_) {
            // Without a reader this fails at once (ENXIO) instead of waiting.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // The open succeeds only while a reader has the pipe open. Opening and closing the
            // writing end at once gives that reader end-of-file, so it sees an empty file.
            if (fd >= 0)
                ::close(fd);
            // Keeps the loop from spinning a core while no reader waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    const QByteArray path_;
    // Atomic because the worker thread reads it while the destructor writes it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A species name as a window shows it: the whole name, or for a name longer
// than any window can show, at least a line's worth of its beginning.
bool showsBeginningOf(const QString &shown, const QString &name)
{
    // For a 10 MB name, a shown text of its first 300 characters passes, but one of its first 100
    // does not. Two empty texts pass, since the sizes match.
    return name.startsWith(shown) && (shown.size() == name.size() || shown.size() >= 255);
}

// Runs `inspect` on the next modal window shown while the watcher lives, then
// closes that window. Unlike a single-shot call it stops when the scope ends,
// so a window that never came cannot catch a later case's window.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget *)> inspect) : inspect_(std::move(inspect))
    {
        // Polls every millisecond. The timer can fire only while an event loop runs, such as the
        // loop of a modal window opened during the click.
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // The timer is stopped before inspect runs, so inspect sees only the first modal
            // window.
            timer_.stop();
            inspect_(modal);
            // Closing the window ends its loop, which lets the click that opened it return.
            modal->close();
        });
        timer_.start();
    }

private:
    std::function<void(QWidget *)> inspect_;
    // A member of the watcher, so it stops and is destroyed when the watcher leaves scope.
    QTimer timer_;
};

// Infinities and NaNs however a formatter spells them.
bool showsInfOrNaN(const QString &text)
{
    // The lookarounds reject matches inside words: "Information" and "Nancy" pass, while "-inf",
    // "1.#INF", "NaN" and "Infinity" are caught in any case of letters.
    static const QRegularExpression pattern(QStringLiteral("(?<![A-Za-z])(inf|infinity|nan)(?![A-Za-z])"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// What pressing Compute led to.
struct Outcome {
    // Boxes from fields compute could not find come first, then the boxes the program showed.
    QStringList messages;                       // boxes answered, oldest first
    QString window;                             // object name of the result window shown; empty if none
    QStringList texts;                          // every text the result window showed
    // Filled in the order of ResultFields. Empty when the window has none of those edits.
    QStringList fields;                         // the results window's eight number fields
    QString selectedWood;                       // the results window's species field
    QMap<QString, QString> labels;              // the window's labels by object name
    QMap<QString, Qt::TextFormat> labelFormats; // and how they show their texts
    QString graphTitle;
    QString verticalTitle;
    QList<QPointF> points;     // both series of the graph
    QStringList mainTexts;     // the main window's edits afterwards
    QString focused;           // object name of the main-window edit with the focus after Compute
    // Judged from stateNumbers only, so a change to anything other than the two lengths is not
    // seen here.
    bool stateChanged = false; // whether Compute changed the calculation state
};

// The numbers of the calculation state that a calculation writes.
QList<float> stateNumbers(const CalculationState &state)
{
    // Only the two initial lengths are compared before and after Compute.
    return {state.initialRadialLength, state.initialTangentialLength};
}

// The texts of a table window without its line that quotes the typed
// temperature and humidity.
QStringList withoutQuotedInputs(const QStringList &texts)
{
    // Drops every text starting with "Initial Temperature:". Typing "70 " or "70" quotes
    // differently there, even though the numbers that come out are the same.
    QStringList kept;
    for (const QString &text : texts) {
        if (!text.startsWith("Initial Temperature:"))
            kept << text;
    }
    return kept;
}

// The order the data rows list result numbers in: both moisture contents, the initial lengths, the
// final lengths, then the two changes. For dryToDamp, "0.00" is the initial moisture content.
const char *const ResultFields[] = {"initialMoistureResultEdit",
                                    "finalMoistureResultEdit",
                                    "initialRadialLengthResultEdit",
                                    "initialTangentialLengthResultEdit",
                                    "finalRadialLengthResultEdit",
                                    "finalTangentialLengthResultEdit",
                                    "radialChangeEdit",
                                    "tangentialChangeEdit"};

// Collects every text the window shows, so that checkSound can scan all of them for infinities and
// NaNs. The window title always comes first in texts.
void inspect(QWidget *window, Outcome &outcome)
{
    outcome.window = window->objectName();
    outcome.texts << window->windowTitle();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        outcome.texts << label->text();
        outcome.labels[label->objectName()] = label->text();
        outcome.labelFormats[label->objectName()] = label->textFormat();
    }
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        outcome.texts << edit->text();
    for (const StringGrid *grid : window->findChildren<StringGrid *>()) {
        // Every cell is read, filled or not, within the grid's fixed column and data row counts.
        for (int col = 0; col < StringGrid::ColCount; ++col) {
            outcome.texts << grid->title(col);
            for (int row = 0; row < StringGrid::DataRowCount; ++row)
                outcome.texts << grid->cell(col, row);
        }
    }
    for (const XYGraph *graph : window->findChildren<XYGraph *>()) {
        outcome.graphTitle = graph->graphTitle();
        outcome.verticalTitle = graph->axisTitle(GraphAxis::Vertical);
        outcome.texts << graph->graphTitle() << graph->axisTitle(GraphAxis::Horizontal)
                      << graph->axisTitle(GraphAxis::Vertical) << graph->tickLabels(GraphAxis::Horizontal)
                      << graph->tickLabels(GraphAxis::Vertical);
        for (const LegendEntry &entry : graph->legendEntries())
            outcome.texts << entry.text;
        // Points of all series are put into one list. checkSound expects 38 in all for the graph
        // window.
        for (int number : graph->seriesNumbers())
            outcome.points << graph->findSeries(number)->points();
    }
    // Only windows with this edit fill selectedWood. It stays empty for the others.
    if (const QLineEdit *species = window->findChild<QLineEdit *>("selectedWoodEdit"))
        outcome.selectedWood = species->text();
    for (const char *name : ResultFields) {
        // A field the window lacks is skipped, not recorded as empty.
        if (const QLineEdit *field = window->findChild<QLineEdit *>(name))
            outcome.fields << field->text();
    }
}

// The program started on a folder, its main window shown so that the focus
// can move between the edits as the user moves it.
const QString LeftMark = QStringLiteral("@left");

// Members are built in declaration order, and that order is needed: the printer before windows,
// which takes it; windows before form, which refers to its main window; form before ui.
struct Session {
    QPrinter printer;
    TestDialogs &dialogs;
    ProgramWindows windows;
    MainWindow &form;
    MainWindowControls ui;

    Session(const ProgramFiles &files, TestDialogs &dialogs)
        : dialogs(dialogs), windows(files, printer, dialogs), form(*windows.mainWindow), ui(&form)
    {
        // Showing and activating the window lets focus changes between the edits take effect the
        // way a user's would.
        windows.showMainWindow();
        form.activateWindow();
    }
    // Waits until the main window is active. Until then, setFocus calls in compute may not move
    // the focus.
    bool ready() { return QTest::qWaitForWindowActive(&form); }

    // Chooses the species, the mode, the unit and the calculation, types into
    // the fields the user can reach, then presses Compute.
    // With leaveLastField false, Compute is pressed while the focus stays in
    // the last field typed into (a shortcut, a screen reader's action).
    Outcome compute(int group, int woodRow, int mode, bool celsius, int calculation, const Typing &typing,
                    bool leaveLastField = true)
    {
        // Queues answers for up to eight boxes, so that no box waits for a user during the
        // selections and the click.
        for (int i = 0; i < 8; ++i)
            dialogs.answerNextBox();
        form.selectWoodGroup(group);
        // The list shows the group chosen just before, so the row is picked among that group's
        // species.
        ui.woodList->setCurrentRow(woodRow);
        form.selectTemperature(celsius ? CelsiusScale : FahrenheitScale);
        form.selectMode(mode);
        form.selectCalculation(calculation);
        QStringList unknown;
        // Each entry is typed in order. A name with no field becomes a message, so a misspelt
        // field fails the comparison with the expected messages instead of passing silently.
        for (const auto &[typed, text] : typing) {
            // "<field>@left": a text left in the field from another mode or
            // calculation, there whether the user can reach it now or not.
            const bool left = typed.endsWith(LeftMark);
            const QString name = left ? typed.chopped(LeftMark.size()) : typed;
            SpinEdit *edit = form.findChild<SpinEdit *>(name);
            if (!edit)
                unknown << "no field " + name;
            // Text meant as left over is set without moving the focus, so no focus-loss handling
            // runs on it.
            if (edit && left) {
                edit->setText(text);
                continue;
            }
            // Hidden or disabled fields are skipped, the way a user could not type into them for
            // this calculation.
            if (!edit || !edit->isVisible() || !edit->isEnabled())
                continue; // out of the user's reach for this calculation
            // The focus moves first. Moving on to the next field then makes this one lose focus,
            // which applies its range as rangedFieldsOnFocusLoss shows.
            edit->setFocus(Qt::TabFocusReason);
            edit->setText(text);
        }
        // The last field loses focus before the click. With leaveLastField false it keeps focus,
        // so the click itself must apply the range.
        if (leaveLastField)
            ui.computeButton->setFocus(Qt::MouseFocusReason); // as the click would

        Outcome outcome;
        // Taken before the click, so stateChanged reflects Compute alone.
        const QList<float> stateBefore = stateNumbers(form.state());
        {
            // The watcher lives only for the click, so a window that never opened cannot be
            // matched with a later case's window.
            ModalWatcher watcher([&outcome](QWidget *window) { inspect(window, outcome); });
            ui.computeButton->click();
        }
        outcome.stateChanged = stateNumbers(form.state()) != stateBefore;
        // Taking the boxes also empties the list, so the next compute starts with none.
        outcome.messages = unknown + dialogs.takeBoxes();
        // The focus is read before refreshControls, which could move it.
        for (const SpinEdit *edit : form.findChildren<SpinEdit *>()) {
            if (edit->hasFocus())
                outcome.focused = edit->objectName();
        }
        form.refreshControls();
        // Every SpinEdit is read, including hidden ones, so checkSound also scans texts left in
        // fields the calculation did not use.
        for (const SpinEdit *edit : form.findChildren<SpinEdit *>())
            outcome.mainTexts << edit->text();
        return outcome;
    }
};

// The invariants of any calculation, whatever was typed: a proper message or
// a window, never both; nothing infinite or undefined shown anywhere.
void checkSound(const Outcome &outcome)
{
    // Each message must be a floating point fault, a not-a-number refusal, or a
    // below-absolute-zero refusal.
    for (const QString &message : outcome.messages)
        QVERIFY2(FloatingPointErrors.contains(message) || isNotANumberMessage(message) ||
                     message.contains(" is below absolute zero ("),
                 qPrintable(message));
    QVERIFY2(outcome.messages.isEmpty() || outcome.window.isEmpty(), "a fault was reported, yet the window was shown");
    for (const QString &text : outcome.texts)
        QVERIFY2(!showsInfOrNaN(text), qPrintable(text.left(200)));
    for (const QString &text : outcome.mainTexts)
        QVERIFY2(!showsInfOrNaN(text), qPrintable("main window: " + text));
    // Non-finite points are allowed only when the graph's vertical axis shows the error caption.
    if (outcome.window == "ShrinkageGraphDialog") {
        QCOMPARE(outcome.points.size(), 38);
        bool finite = true;
        for (const QPointF &point : outcome.points)
            finite = finite && std::isfinite(point.x()) && std::isfinite(point.y());
        QVERIFY2(finite || outcome.verticalTitle == XYGraph::ErrorCaption, "a point is not finite");
    }
}

// The settings a start read, in words, so that two starts can be compared.
QString describeSettings(MainWindow &form)
{
    const CalculationState &state = form.state();
    // Writes a font as name/size/style/pitch/colour, for example "Arial/12pt/style 0/pitch
    // 0/colour 0", so any change in a font field changes the description.
    auto font = [](const PrintFont &printFont) {
        const FontSettings f = fontSettingsOf(printFont);
        return QString("%1/%2pt/style %3/pitch %4/colour %5")
            .arg(QString::fromStdString(f.name))
            .arg(f.size)
            .arg(f.style)
            .arg(f.pitch)
            .arg(f.color);
    };
    return QString("celsius %1, orientations %2 %3, printer font %4, table font %5")
        .arg(state.celsius)
        .arg(state.normalOrientation)
        .arg(state.tableOrientation)
        .arg(font(state.normalFont), font(state.tableFont));
}

// A settings file whose every key holds a value of its kind.
void checkGoodSettingsFile(const QString &path)
{
    // Read through the program's own settings reader. An empty default makes a missing key show up
    // as empty.
    const IniFile file(path.toStdString());
    for (const char *section : {"NormalFont", "TableFont"}) {
        for (const char *key : {"Color", "Height", "Name", "Pitch", "Size", "Style"}) {
            const QString value = QString::fromStdString(file.readString(section, key, ""));
            QVERIFY2(!value.isEmpty(), key);
            bool number = false;
            value.toInt(&number);
            // "Size=12" passes. "Size=" fails as empty, and "Size=big" fails as not an integer.
            // Only Name may hold a non-number.
            QVERIFY2(number || QByteArray(key) == "Name", qPrintable(QString("%1=%2").arg(key, value.left(80))));
        }
    }
    for (const auto &[section, key] : {std::pair{"Orientation", "Normal"}, std::pair{"Orientation", "Table"},
                                       std::pair{"Miscellaneous", "Celsius"}}) {
        const QString value = QString::fromStdString(file.readString(section, key, ""));
        // Orientations and the unit must be written as exactly 0 or 1, whatever the file held
        // before.
        QVERIFY2(value == "0" || value == "1", qPrintable(QString("%1=%2").arg(key, value.left(80))));
    }
}

// How badSpeciesFile builds the softwood file. Only Fixture uses the fixture column. The others
// build the file, folder, link or pipe at the file's path.
enum class SpeciesFile {
    Fixture,
    TenMegabyteName,
    HundredThousandLines,
    RandomBytes,
    Folder,
    NoReadPermission,
    LinkToItself,
    NamedPipe,
    Oversized,
};

// What stands at, or above, the settings path in unwritableSettings.
enum class UnwritableSettings { FolderInPlace, ParentIsFile, ReadOnlyFolder, NoReadPermission, NamedPipe };

// 10,485,760 'x' bytes, built once and shared by the data row and the test that writes the file.
const QByteArray TenMegabytes(10 * 1024 * 1024, 'x');

} // namespace

// Lets the two enums be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(SpeciesFile)
Q_DECLARE_METATYPE(UnwritableSettings)

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void badSpeciesFile_data();
    void badSpeciesFile();
    void speciesNameShownAsWritten_data();
    void speciesNameShownAsWritten();
    void badSettingsFile_data();
    void badSettingsFile();
    void unwritableSettings_data();
    void unwritableSettings();
    void rangedFieldsOnFocusLoss_data();
    void rangedFieldsOnFocusLoss();
    void initialFinalWithBadValues_data();
    void initialFinalWithBadValues();
    void everyCalculationWithBadValues_data();
    void everyCalculationWithBadValues();
    void notANumberRefused_data();
    void notANumberRefused();
    void fieldsReadAlike_data();
    void fieldsReadAlike();
    void computeAppliesRanges_data();
    void computeAppliesRanges();
    void impossiblePieceValues_data();
    void impossiblePieceValues();
    void cleanup();
    void outOfMemoryIsAPlainMessage();

private:
    // Shared by every case. init empties the boxes a previous case left.
    TestDialogs dialogs_;
};

void TestBadInput::initTestCase()
{
    // Runs once before every case, so that all windows draw with the same font.
    useProgramFont();
}

void TestBadInput::init()
{
    // Throws away boxes left from the case before, so that each case compares only its own.
    dialogs_.takeBoxes();
}

// The softwood file is the bad one: the hardwoods are read before it, the
// imported woods after it.
void TestBadInput::badSpeciesFile_data()
{
    // How the softwood file is damaged. Rows of other kinds ignore the fixture column.
    QTest::addColumn<SpeciesFile>("kind");
    QTest::addColumn<QString>("fixture");
    // Boxes expected during the start. Any entry there means the start stopped, which leaves the
    // imported table empty too.
    QTest::addColumn<QStringList>("startMessages");
    QTest::addColumn<int>("softwoods"); // -1: any number the table holds
    QTest::addColumn<int>("imported");
    QTest::addColumn<QStringList>("firstNames");
    QTest::addColumn<QString>("lastName"); // null: not checked
    // Boxes expected from reportTruncatedSpeciesFiles. Only the 100 000-line row expects one.
    QTest::addColumn<QStringList>("truncationReport");

    const QStringList none;
    const QStringList accessDenied{"error: File access denied."};
    const QString unchecked;
    QTest::newRow("empty") << SpeciesFile::Fixture << "empty.txt" << none << 0 << ShippedImported << none << unchecked
                           << none;
    QTest::newRow("one NUL-filled line") << SpeciesFile::Fixture << "nulline.txt" << none << 1 << ShippedImported
                                         << QStringList{""} << QString("") << none;
    QTest::newRow("10 MB name on one line")
        << SpeciesFile::TenMegabyteName << QString() << none << 2 << ShippedImported
        << QStringList{"Giant " + QString::fromLatin1(TenMegabytes)} << QString("Next Wood") << none;
    // 501 lines read plus 99499 left out adds up to the 100000 lines the case writes. "Wood 500"
    // is the 501st, so it is the last name listed.
    QTest::newRow("100 000 lines") << SpeciesFile::HundredThousandLines << QString() << none << 501 << ShippedImported
                                   << QStringList{"Wood 0", "Wood 1"} << QString("Wood 500")
                                   << QStringList{"message: SoftwoodTable.txt lists more species than Tarvello can "
                                                  "hold: the first 501 lines were read and 99499 lines were left out"};
    // Larger than any 501 lines need: refused at once, the start goes on.
    // The message names the file (%1 here).
    QTest::newRow("20 MB file")
        << SpeciesFile::Oversized << QString()
        << QStringList{"error: %1 is larger than 16 MB: no species file is that large, so it was not read."} << 0
        << 0 << none << unchecked << none;
    QTest::newRow("random binary") << SpeciesFile::RandomBytes << QString() << none << -1 << ShippedImported << none
                                   << unchecked << none;
    QTest::newRow("folder in place of the file")
        << SpeciesFile::Folder << QString() << accessDenied << 0 << 0 << none << unchecked << none;
    QTest::newRow("no read permission") << SpeciesFile::NoReadPermission << QString() << accessDenied << 0 << 0 << none
                                        << unchecked << none;
    // The message quotes the errno value, so the expected text is built from ELOOP as this
    // platform defines it.
    QTest::newRow("link to itself") << SpeciesFile::LinkToItself << QString()
                                    << QStringList{QString("error: I/O error %1.").arg(ELOOP)} << 0 << 0 << none
                                    << unchecked << none;
    QTest::newRow("named pipe in place of the file")
        << SpeciesFile::NamedPipe << QString() << accessDenied << 0 << 0 << none << unchecked << none;
}

void TestBadInput::badSpeciesFile()
{
    QFETCH(SpeciesFile, kind);
    QFETCH(QString, fixture);
    QFETCH(QStringList, startMessages);
    QFETCH(int, softwoods);
    QFETCH(int, imported);
    QFETCH(QStringList, firstNames);
    QFETCH(QString, lastName);
    QFETCH(QStringList, truncationReport);

    ProgramFolder folder;
    const QString bad = folder.dir.filePath("SoftwoodTable.txt");
    // Removes the copied softwood file, so that each kind builds its own entry at that path.
    QVERIFY(QFile::remove(bad));
    const QByteArray badPath = QFile::encodeName(bad);
    switch (kind) {
    case SpeciesFile::Fixture:
        QVERIFY(QFile::copy(Fixtures + "/" + fixture, bad));
        break;
    case SpeciesFile::TenMegabyteName:
        QVERIFY(writeAll(bad, "Giant " + TenMegabytes + "\t4.0\t8.0\r\nNext Wood\t3.0\t6.0\r\n"));
        break;
    case SpeciesFile::Oversized: {
        QFile file(bad); // sparse: no disk space taken
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 20 << 20 is 20,971,520 bytes, above the 16 MB (16,777,216 bytes) the expected message
        // names.
        QVERIFY(file.resize(20 << 20));
        break;
    }
    case SpeciesFile::HundredThousandLines: {
        QByteArray lines;
        // Each line is a name, a tab, two numbers and CRLF, for example "Wood 7\t3.0\t6.0\r\n".
        for (int i = 0; i < 100000; ++i)
            lines += "Wood " + QByteArray::number(i) + "\t3.0\t6.0\r\n";
        QVERIFY(writeAll(bad, lines));
        break;
    }
    case SpeciesFile::RandomBytes: {
        // The end-of-text mark would stop the reading at once: leave it out.
        QRandomGenerator random(20240607);
        QByteArray bytes(64 * 1024, '\0');
        for (char &byte : bytes) {
            byte = static_cast<char>(random.bounded(256));
            if (byte == 26)
                byte = 27;
        }
        QVERIFY(writeAll(bad, bytes));
        break;
    }
    case SpeciesFile::Folder:
        QVERIFY(QDir().mkdir(bad));
        // The folder is given a file, so it is not empty and cannot be mistaken for an empty file.
        QVERIFY(writeAll(bad + "/inside.txt", "Oak\t4.0\t8.0\r\n"));
        break;
    case SpeciesFile::NoReadPermission:
        // The shipped contents. The permission is taken away only after the snapshot, so the hash
        // is of the real contents.
        QVERIFY(QFile::copy(ShippedSpecies + "/SoftwoodTable.txt", bad));
        break;
    case SpeciesFile::LinkToItself:
        // The relative target resolves in the same folder to the link itself, so opening it fails
        // with ELOOP.
        QCOMPARE(::symlink("SoftwoodTable.txt", badPath.constData()), 0);
        break;
    case SpeciesFile::NamedPipe:
        QCOMPARE(::mkfifo(badPath.constData(), 0644), 0);
        break;
    }
    // Taken before any permission change, so every regular file can be read and hashed.
    const QMap<QString, QByteArray> before = snapshot(folder.dir.path());

    std::optional<PermissionsBind> bind;
    std::optional<ModeRestorer> restorer;
    if (kind == SpeciesFile::NoReadPermission) {
        // Capabilities are dropped before the probe, so hold reflects this process as it will open
        // the file.
        bind.emplace();
        if (!PermissionsBind::hold())
            QSKIP(NoBindingPermissions);
        // The restorer is created before the mode changes, so the file gets 0644 back even if
        // setPermissions fails.
        restorer.emplace(ModeRestorer{bad, 0644});
        QVERIFY(QFile::setPermissions(bad, {}));
    }

    std::optional<PipeUnblocker> unblocker;
    if (kind == SpeciesFile::NamedPipe)
        unblocker.emplace(badPath);

    // Answers for up to three boxes during the start.
    for (int i = 0; i < 3; ++i)
        dialogs_.answerNextBox();
    Session session(folder.files(), dialogs_);
    // The start has finished reading. Stopping the thread here means the pipe is no longer opened
    // while the rest of the case runs.
    unblocker.reset();
    bind.reset();
    // The mode comes back before the final snapshot, so the file can be hashed and compared with
    // the first snapshot.
    restorer.reset();
    QStringList expectedStart;
    for (const QString &message : startMessages)
        expectedStart << (message.contains("%1") ? message.arg(bad) : message);
    QCOMPARE(dialogs_.takeBoxes(), expectedStart);
    QVERIFY(session.ready());
    MainWindow &form = session.form;

    // A failed load leaves the window as designed; otherwise set-up ran to
    // its end.
    QCOMPARE(form.calculationIndex(), startMessages.isEmpty() ? InitialFinalCalculation : NoChoice);
    QCOMPARE(form.species().group(DomesticHardwoods).count, ShippedHardwoods);
    QCOMPARE(form.species().group(ImportedWoods).count, imported);
    const SpeciesTable &table = form.species().group(DomesticSoftwoods);
    if (softwoods >= 0)
        QCOMPARE(table.count, softwoods);
    // Holds whatever the file contained, including random bytes, which have no fixed count.
    QVERIFY(table.count >= 0 && table.count <= MaxSpeciesPerGroup);

    // The list shows the table, every name valid text, every coefficient
    // finite; it can be drawn.
    form.selectWoodGroup(DomesticSoftwoods);
    QListWidget *list = session.ui.woodList;
    QCOMPARE(list->count(), table.count);
    for (int i = 0; i < table.count; ++i) {
        const WoodSpecies species = table.entry(i);
        const QString name = QString::fromStdString(species.name);
        // A name that was not valid UTF-8 would not survive the round trip through QString
        // unchanged.
        QCOMPARE(name.toUtf8().toStdString(), species.name); // valid UTF-8
        QVERIFY(!name.contains(QChar(0)));
        QVERIFY2(showsBeginningOf(list->item(i)->text(), name), qPrintable(name.left(80)));
        QVERIFY(std::isfinite(species.radialShrinkage) && std::isfinite(species.tangentialShrinkage));
    }
    for (int i = 0; i < firstNames.size(); ++i)
        QVERIFY2(showsBeginningOf(list->item(i)->text(), firstNames[i]), qPrintable(firstNames[i].left(80)));
    if (!lastName.isNull())
        QCOMPARE(list->item(list->count() - 1)->text(), lastName);
    // Drawing the list must give an image, even with a 10 MB item.
    QVERIFY(!list->grab().isNull());

    for (int i = 0; i < 3; ++i)
        dialogs_.answerNextBox();
    form.reportTruncatedSpeciesFiles();
    QCOMPARE(dialogs_.takeBoxes(), truncationReport);

    // The first entry computes in each calculation that needs a species, or
    // is refused when its name is empty.
    const QString firstName = table.count > 0 ? QString::fromStdString(table.names[0]) : QString();
    // Walks the calculation choices from InitialFinalCalculation to ShrinkageGraphCalculation by
    // their order in the enum. Nothing runs when the table is empty.
    for (int calculation = InitialFinalCalculation; table.count > 0 && calculation <= ShrinkageGraphCalculation;
         ++calculation) {
        // Nothing is typed, so the fields keep their start values, in Fahrenheit.
        const Outcome outcome = session.compute(DomesticSoftwoods, 0, TemperatureHumidityInput, false, calculation, {});
        if (firstName.isEmpty()) {
            QCOMPARE(outcome.messages, QStringList{"message: A wood needs to be selected first"});
            QVERIFY(outcome.window.isEmpty());
            continue;
        }
        checkSound(outcome);
        if (!outcome.messages.isEmpty())
            continue; // a coefficient the model cannot take, properly reported
        if (calculation == InitialFinalCalculation)
            QVERIFY(showsBeginningOf(outcome.selectedWood, firstName));
        if (calculation == ShrinkageTableCalculation) {
            QVERIFY(showsBeginningOf(outcome.labels.value("radialSpeciesLabel"), firstName));
        }
        if (calculation == ShrinkageGraphCalculation) {
            const QString prefix = "Estimated Length Change for ";
            QVERIFY(outcome.graphTitle.startsWith(prefix));
            const QString named = outcome.graphTitle.mid(prefix.size());
            // At most 255 characters are required, matching showsBeginningOf for names longer than
            // any window shows.
            QVERIFY(named.startsWith(firstName.left(255)));
        }
    }

    // The program never writes a species file.
    dialogs_.answerNextBox();
    form.close();
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QMap<QString, QByteArray> after = snapshot(folder.dir.path());
    // The program writes its settings file at close. Removing exactly one entry by that name
    // proves it was written, and leaves only the species files to compare.
    QVERIFY(after.remove("tarvello.ini") == 1);
    QCOMPARE(after, before);
}

void TestBadInput::speciesNameShownAsWritten_data()
{
    // Row of the name in the hardwood list of the woods fixture.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");

    QTest::newRow("byte E9 is e acute") << 1 << QString::fromUtf8("Café Oak");
    QTest::newRow("byte 80 is the euro sign") << 2 << QString::fromUtf8("€ Euro Ash");
    QTest::newRow("quotes, dash and ellipsis") << 3 << QString::fromUtf8("“Quoted” – Pine…");
    QTest::newRow("markup") << 4 << "<b>Oak</b>";
    QTest::newRow("entities and ampersand") << 5 << "&amp; <i>Ash</i> & Elm";
}

// The name is shown as the file has it wherever it appears: the species
// list, the results window, the shrinkage table's labels and the graph's
// title.
void TestBadInput::speciesNameShownAsWritten()
{
    QFETCH(int, row);
    QFETCH(QString, name);

    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QVERIFY(session.ready());
    // The list must show the name exactly, not just its beginning.
    session.form.selectWoodGroup(DomesticHardwoods);
    QCOMPARE(session.ui.woodList->item(row)->text(), name);

    const Outcome results =
        session.compute(DomesticHardwoods, row, TemperatureHumidityInput, false, InitialFinalCalculation, {});
    checkSound(results);
    QCOMPARE(results.window, QString("ResultsDialog"));
    QCOMPARE(results.selectedWood, name);

    const Outcome table =
        session.compute(DomesticHardwoods, row, TemperatureHumidityInput, false, ShrinkageTableCalculation, {});
    checkSound(table);
    QCOMPARE(table.window, QString("ShrinkageTableDialog"));
    for (const char *labelName : {"radialSpeciesLabel", "tangentialSpeciesLabel"}) {
        QCOMPARE(table.labels.value(labelName), name);
        // Plain text, so names with markup or entities are shown as written rather than
        // interpreted.
        QCOMPARE(table.labelFormats.value(labelName), Qt::PlainText);
    }

    const Outcome graph =
        session.compute(DomesticHardwoods, row, TemperatureHumidityInput, false, ShrinkageGraphCalculation, {});
    checkSound(graph);
    QCOMPARE(graph.window, QString("ShrinkageGraphDialog"));
    // The name must appear whole, with " from " right after it. Markup or entities in the name
    // must not be rewritten in the title.
    QVERIFY2(graph.graphTitle.startsWith("Estimated Length Change for " + name + " from "),
             qPrintable(graph.graphTitle));
    session.form.close();
}

void TestBadInput::badSettingsFile_data()
{
    // The whole settings file as written before the start. The other columns are the values the
    // start must read from it.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("normalOrientation");
    QTest::addColumn<int>("tableOrientation");
    QTest::addColumn<int>("normalSize");
    QTest::addColumn<int>("normalStyle");
    QTest::addColumn<int>("tableSize");

    const QByteArray sixtyKilobytes(60 * 1024, 'x');
    // The 60 KB line is skipped. Celsius=1 and Normal=1 after it are still read, and the other
    // values keep their defaults.
    QTest::newRow("60 KB line among the keys")
        << "[Miscellaneous]\r\n" + sixtyKilobytes + "\r\nCelsius=1\r\n[Orientation]\r\nNormal=1\r\n"
        << true << 1 << 1 << 12 << 0 << 8;
    // The overlong value is not taken: the normal orientation keeps 0, and Table=0 is read.
    QTest::newRow("60 KB value") << "[Orientation]\r\nNormal=" + QByteArray(60 * 1024, '1') + "\r\nTable=0\r\n"
                                 << false << 0 << 0 << 12 << 0 << 8;
    // Far larger than any settings file: not read at all, replaced at close.
    QTest::newRow("1 MB line among the keys: defaults")
        << "[Miscellaneous]\r\n" + QByteArray(1024 * 1024, 'x') + "\r\nCelsius=1\r\n[Orientation]\r\nNormal=1\r\n"
        << false << 0 << 1 << 12 << 0 << 8;
    // 1250 points is refused and the table font keeps its default size of 8.
    QTest::newRow("table font of 1250 points: default size")
        << QByteArray("[TableFont]\r\nSize=1250\r\n") << false << 0 << 1 << 12 << 0 << 8;
    QTest::newRow("duplicated sections: the first counts")
        << readAll(Fixtures + "/duplicatedsections.ini") << true << 1 << 1 << 14 << 0 << 8;
    QTest::newRow("keys without equals sign")
        << readAll(Fixtures + "/keyswithoutequals.ini") << false << 0 << 1 << 16 << 0 << 8;
    QTest::newRow("values far outside the integer range")
        << readAll(Fixtures + "/outofrange.ini") << false << 0 << 1 << 12 << 0 << 8;
    QTest::newRow("orientations 2 and 255")
        << readAll(Fixtures + "/orientation2and255.ini") << false << 0 << 1 << 12 << 0 << 8;
    QTest::newRow("orientations 255 and 2")
        << readAll(Fixtures + "/orientation255and2.ini") << false << 0 << 1 << 12 << 0 << 8;
    // Only the low 8 bits are kept: 257 & 0xFF is 1 and 256 & 0xFF is 0.
    QTest::newRow("orientations 257 and 256: low 8 bits")
        << QByteArray("[Orientation]\r\nNormal=257\r\nTable=256\r\n") << false << 1 << 0 << 12 << 0 << 8;
    // The length is given because the bytes contain NULs. Built from the pointer alone, the array
    // would end at the first NUL.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff[\x01=\x02]\r\r\n\xfe\xfe=\x00\n", 15) << false << 0 << 1
                                    << 12 << 0 << 8;
}

void TestBadInput::badSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, celsius);
    QFETCH(int, normalOrientation);
    QFETCH(int, tableOrientation);
    QFETCH(int, normalSize);
    QFETCH(int, normalStyle);
    QFETCH(int, tableSize);

    ProgramFolder folder;
    QVERIFY(writeAll(folder.settingsPath, content));

    // Filled inside the first session, so the second start can be compared with what the first one
    // read.
    QString seen;
    {
        dialogs_.answerNextBox();
        Session session(folder.files(), dialogs_);
        QCOMPARE(dialogs_.takeBoxes(), QStringList());
        const CalculationState &state = session.form.state();
        QCOMPARE(state.celsius, celsius);
        QCOMPARE(session.form.temperatureIndex(), celsius ? CelsiusScale : FahrenheitScale);
        QCOMPARE(int(state.normalOrientation), normalOrientation);
        QCOMPARE(int(state.tableOrientation), tableOrientation);
        const FontSettings normal = fontSettingsOf(state.normalFont);
        QCOMPARE(normal.size, normalSize);
        QCOMPARE(normal.style, normalStyle);
        QCOMPARE(normal.color, 0);
        QCOMPARE(fontSettingsOf(state.tableFont).size, tableSize);
        seen = describeSettings(session.form);
        dialogs_.answerNextBox();
        session.form.close();
        QCOMPARE(dialogs_.takeBoxes(), QStringList());
    }
    // Whatever the damaged file held, the file written at close must hold a proper value for every
    // key.
    checkGoodSettingsFile(folder.settingsPath);
    const QByteArray written = readAll(folder.settingsPath);

    // A fresh start reads the same values back and writes the same file.
    dialogs_.answerNextBox();
    Session again(folder.files(), dialogs_);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(describeSettings(again.form), seen);
    again.form.close();
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    // Compared byte for byte: reading the written file back and writing it again changes nothing.
    QCOMPARE(readAll(folder.settingsPath), written);
}

void TestBadInput::unwritableSettings_data()
{
    QTest::addColumn<UnwritableSettings>("kind");
    // Only the read-only folder case can read its old file, which says Celsius=1. The others start
    // with the default.
    QTest::addColumn<bool>("celsius"); // as read at the start

    QTest::newRow("folder in place of the file") << UnwritableSettings::FolderInPlace << false;
    QTest::newRow("parent is a regular file") << UnwritableSettings::ParentIsFile << false;
    QTest::newRow("read-only folder") << UnwritableSettings::ReadOnlyFolder << true;
    QTest::newRow("file without read permission") << UnwritableSettings::NoReadPermission << false;
    QTest::newRow("named pipe in place of the file") << UnwritableSettings::NamedPipe << false;
}

void TestBadInput::unwritableSettings()
{
    QFETCH(UnwritableSettings, kind);
    QFETCH(bool, celsius);

    const QByteArray oldSettings = "[Miscellaneous]\r\nCelsius=1\r\n";
    // Species files come from their own folder. The settings live apart in place, so the final
    // snapshot covers only what surrounds the settings path.
    ProgramFolder species;
    QTemporaryDir place;
    QString path = place.filePath("tarvello.ini");
    std::optional<ModeRestorer> restorer;
    switch (kind) {
    case UnwritableSettings::FolderInPlace:
        QVERIFY(QDir().mkdir(path));
        QVERIFY(writeAll(path + "/kept.txt", "kept"));
        break;
    case UnwritableSettings::ParentIsFile:
        QVERIFY(writeAll(place.filePath("plain"), "not a folder"));
        // The settings path goes through a regular file, so no folder can hold it.
        path = place.filePath("plain/tarvello.ini");
        break;
    case UnwritableSettings::ReadOnlyFolder:
        QVERIFY(QDir().mkdir(place.filePath("settings")));
        path = place.filePath("settings/tarvello.ini");
        QVERIFY(writeAll(path, oldSettings));
        break;
    case UnwritableSettings::NoReadPermission:
        QVERIFY(writeAll(path, oldSettings));
        break;
    case UnwritableSettings::NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    }
    const QMap<QString, QByteArray> before = snapshot(place.path());

    std::optional<PermissionsBind> bind;
    // Only these two cases depend on permissions binding. The others fail whoever the process runs
    // as.
    if (kind == UnwritableSettings::ReadOnlyFolder || kind == UnwritableSettings::NoReadPermission) {
        bind.emplace();
        if (!PermissionsBind::hold())
            QSKIP(NoBindingPermissions);
        if (kind == UnwritableSettings::ReadOnlyFolder) {
            restorer.emplace(ModeRestorer{place.filePath("settings"), 0755});
            // Read and search for owner and group, with no write for anyone, so no file can be
            // created or replaced in the folder.
            QVERIFY(QFile::setPermissions(place.filePath("settings"),
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        } else {
            restorer.emplace(ModeRestorer{path, 0644});
            QVERIFY(QFile::setPermissions(path, {}));
        }
    }

    ProgramFiles files = species.files();
    // Points the program at the unwritable settings path instead of the folder's own.
    files.settingsPath = path.toStdString();
    {
        dialogs_.answerNextBox();
        Session session(files, dialogs_);
        QCOMPARE(dialogs_.takeBoxes(), QStringList());
        QCOMPARE(session.form.state().celsius, celsius);
        // Something to write: the other unit.
        session.form.selectTemperature(celsius ? FahrenheitScale : CelsiusScale);
        dialogs_.answerNextBox();
        dialogs_.answerNextBox();
        session.form.close();
        // Exactly one box, naming the path, whatever stands in the way of the write.
        QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: Unable to write to " + path + "."});
    }
    // Capabilities and the mode come back before the snapshot, so the snapshot can read what it
    // needs.
    bind.reset();
    restorer.reset();
    // Nothing added, removed or changed: no temporary file, no half-written
    // file, the old contents as they were.
    QCOMPARE(snapshot(place.path()), before);
}

void TestBadInput::rangedFieldsOnFocusLoss_data()
{
    QTest::addColumn<InputMode>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Humidity is held to 0 through 100 and shown with two decimals once the field is left.
    QTest::newRow("humidity 150") << TemperatureHumidityInput << "initialHumidityEdit"
                                  << "150"
                                  << "100.00";
    QTest::newRow("humidity -5") << TemperatureHumidityInput << "finalHumidityEdit"
                                 << "-5"
                                 << "0.00";
    QTest::newRow("humidity 1e39") << TemperatureHumidityInput << "initialHumidityEdit"
                                   << "1e39"
                                   << "100.00";
    QTest::newRow("humidity -1e300") << TemperatureHumidityInput << "finalHumidityEdit"
                                     << "-1e300"
                                     << "0.00";
    // "abc" reads as 0, which is already in range, so the text is left as typed.
    QTest::newRow("humidity abc is 0, in range, kept") << TemperatureHumidityInput << "initialHumidityEdit"
                                                       << "abc"
                                                       << "abc";
    // Moisture content is held to 0 through 30.
    QTest::newRow("moisture content 45") << MoistureContentInput << "initialMoistureEdit"
                                         << "45"
                                         << "30.00";
    QTest::newRow("moisture content -3") << MoistureContentInput << "finalMoistureEdit"
                                         << "-3"
                                         << "0.00";
    // Temperature has no range, so even 1e30 is left as typed.
    QTest::newRow("temperature 1e30 has no range") << TemperatureHumidityInput << "initialTemperatureEdit"
                                                   << "1e30"
                                                   << "1e30";
}

void TestBadInput::rangedFieldsOnFocusLoss()
{
    QFETCH(InputMode, mode);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    session.form.selectMode(mode);
    SpinEdit *edit = session.form.findChild<SpinEdit *>(field);
    QVERIFY(edit && edit->isEnabled());
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(typed);
    // Moving the focus to Compute is what leaves the field. Its range is applied there, without
    // any click.
    session.ui.computeButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->text(), shown);
    // Bringing a value into range shows no box, even for 1e39 in a humidity field.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    session.form.close();
}

void TestBadInput::initialFinalWithBadValues_data()
{
    QTest::addColumn<InputMode>("mode");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("fields"); // empty: no window

    // Example Wood: radial 4.0, tangential 8.0; Fahrenheit.
    const QStringList none;
    // With the wood's radial 4.0 and tangential 8.0, both lengths of 10 become 10.222 and 10.464.
    // The changes are those minus 10.000, namely 0.222 and 0.464.
    const QStringList dryToDamp{"0.00", "16.00", "10.000", "10.000", "10.222", "10.464", "0.222", "0.464"};
    // Moisture contents for 70 and 50 going to 70 and 80. The rows that reuse them add the six
    // length fields.
    const QStringList usual{"9.25", "16.00"};

    QTest::newRow("initial temperature 1e30")
        << TemperatureHumidityInput << climates("1e30", "50", "70", "80") + typedLengths("10", "10") << none
        << dryToDamp;
    // Below absolute zero: refused, the field named.
    QTest::newRow("initial temperature -1e30")
        << TemperatureHumidityInput << climates("-1e30", "50", "70", "80") + typedLengths("10", "10")
        << QStringList{"message: Initial temperature: -1e30 is below absolute zero (-459.67 deg F)"} << QStringList();
    QTest::newRow("final temperature 1e30")
        << TemperatureHumidityInput << climates("70", "50", "1e30", "80") + typedLengths("10", "10") << none
        << QStringList{"9.25", "0.00", "10.000", "10.000", "9.873", "9.739", "-0.127", "-0.261"};
    // A number beyond a 32-bit float overflows in every calculation alike.
    QTest::newRow("temperature 1e39 overflows")
        << TemperatureHumidityInput << climates("1e39", "50", "0", "50") + typedLengths("10", "10")
        << QStringList{"error: Floating point overflow."} << QStringList();
    QTest::newRow("lengths 0") << TemperatureHumidityInput << climates("70", "50", "70", "80") + typedLengths("0", "0")
                               << none << usual + QStringList{"0.000", "0.000", "0.000", "0.000", "0.000", "0.000"};
    // Negative lengths are not refused: -10 becomes -10.093, a change of -0.093.
    QTest::newRow("negative lengths") << TemperatureHumidityInput
                                      << climates("70", "50", "70", "80") + typedLengths("-10", "-2.5") << none
                                      << usual +
                                             QStringList{"-10.000", "-2.500", "-10.093", "-2.548", "-0.093", "-0.048"};
    // 150 and -5 are brought to 100 and 0 before computing, giving 28.81 and 0.00.
    QTest::newRow("humidities 150 and -5")
        << TemperatureHumidityInput << climates("70", "150", "70", "-5") + typedLengths("10", "10") << none
        << QStringList{"28.81", "0.00", "10.000", "10.000", "9.615", "9.229", "-0.385", "-0.771"};
    // Text that is not a number is refused, the first such field named.
    QTest::newRow("abc everywhere") << TemperatureHumidityInput
                                    << climates("abc", "abc", "abc", "abc") + typedLengths("abc", "abc")
                                    << QStringList{notANumber("Initial temperature", "abc")} << QStringList();
    QTest::newRow("moisture contents abc")
        << MoistureContentInput
        << Typing{{"initialMoistureEdit", "abc"}, {"finalMoistureEdit", "abc"}} + typedLengths("10", "10")
        << QStringList{notANumber("Initial moisture content", "abc")} << QStringList();
    // 45 and -3 are computed as 30 and 0.
    QTest::newRow("moisture contents 45 and -3")
        << MoistureContentInput
        << Typing{{"initialMoistureEdit", "45"}, {"finalMoistureEdit", "-3"}} + typedLengths("10", "10") << none
        << QStringList{"30.00", "0.00", "10.000", "10.000", "9.600", "9.200", "-0.400", "-0.800"};
    // Beyond a 32-bit float: the rounding overflows, once when the field is
    // left and once at Compute.
    QTest::newRow("radial length 1e39") << TemperatureHumidityInput
                                        << climates("70", "50", "70", "80") + typedLengths("1e39", "10")
                                        << QStringList{"error: Floating point overflow.",
                                                       "error: Floating point overflow."}
                                        << QStringList();
}

void TestBadInput::initialFinalWithBadValues()
{
    QFETCH(InputMode, mode);
    QFETCH(Typing, typing);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, fields);

    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    // Calculation 0 with Fahrenheit, hardwood row 0, and the mode from the data row.
    const Outcome outcome = session.compute(DomesticHardwoods, 0, mode, false, 0, typing);
    checkSound(outcome);
    QCOMPARE(outcome.messages, messages);
    // A row with expected fields expects the results window. A row without expects no window at
    // all.
    QCOMPARE(outcome.window, fields.isEmpty() ? QString() : QString("ResultsDialog"));
    if (!fields.isEmpty())
        QCOMPARE(outcome.fields, fields);
    session.form.close();
}

void TestBadInput::everyCalculationWithBadValues_data()
{
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<InputMode>("mode");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QStringList>("messages");

    // 10 and 2.5, unless a case types its own lengths.
    const Typing lengths = typedLengths("10", "2.5");
    // Only the temperatures vary. The humidities stay at 50 and 80.
    auto temperatures = [&](const QString &initial, const QString &final) {
        return climates(initial, "50", final, "80") + lengths;
    };
    const QStringList overflow{"error: Floating point overflow."};
    struct Case {
        const char *name;
        InputMode mode;
        bool celsius;
        Typing typing;
        QStringList lengthMessage; // when a length field is left
        QStringList messages;      // at Compute, for the calculations that read the fields
        QStringList graphMessages; // at Compute, for the graph
    };
    const QStringList abc = {notANumber("Initial temperature", "abc")};
    const QStringList mcAbc = {notANumber("Initial moisture content", "abc")};
    const QList<Case> cases = {
        {"temperatures 1e30", TemperatureHumidityInput, false, temperatures("1e30", "1e30"), {}, {}, {}},
        {"temperatures -1e30, Celsius",
         TemperatureHumidityInput,
         true,
         temperatures("-1e30", "-1e30"),
         {},
         {"message: Initial temperature: -1e30 is below absolute zero (-273.15 deg C)"},
         {"message: Initial temperature: -1e30 is below absolute zero (-273.15 deg C)"}},
        {"temperatures 3.4e38", TemperatureHumidityInput, false, temperatures("3.4e38", "3.4e38"), {}, {}, {}},
        {"temperature -3.4e38",
         TemperatureHumidityInput,
         false,
         temperatures("-3.4e38", "70"),
         {},
         {"message: Initial temperature: -3.4e38 is below absolute zero (-459.67 deg F)"},
         {"message: Initial temperature: -3.4e38 is below absolute zero (-459.67 deg F)"}},
        // Beyond float range: every calculation reads the field's value,
        // which overflows when rounded to 32 bits.
        {"temperatures 1e39", TemperatureHumidityInput, false, temperatures("1e39", "-1e39"), {}, overflow, overflow},
        {"lengths 0", TemperatureHumidityInput, false, typedLengths("0", "0"), {}, {}, {}},
        {"negative lengths", TemperatureHumidityInput, false, typedLengths("-10", "-2.5"), {}, {}, {}},
        {"lengths 3e38", TemperatureHumidityInput, false, typedLengths("3e38", "-3e38"), {}, {}, {}},
        {"humidities 150 and -5",
         TemperatureHumidityInput,
         false,
         Typing{{"initialHumidityEdit", "150"}, {"finalHumidityEdit", "-5"}} + lengths,
         {},
         {},
         {}},
        {"abc everywhere",
         TemperatureHumidityInput,
         false,
         climates("abc", "abc", "abc", "abc") + typedLengths("abc", "abc"),
         {},
         abc,
         abc},
        {"moisture contents abc",
         MoistureContentInput,
         false,
         Typing{{"initialMoistureEdit", "abc"}, {"finalMoistureEdit", "abc"}} + lengths,
         {},
         mcAbc,
         mcAbc},
        {"moisture contents 45 and -3",
         MoistureContentInput,
         false,
         Typing{{"initialMoistureEdit", "45"}, {"finalMoistureEdit", "-3"}, {"finalTemperatureEdit", "1e30"}} + lengths,
         {},
         {},
         {}},
        {"tangential length 1e39", TemperatureHumidityInput, false, typedLengths("10", "1e39"), overflow, overflow,
         overflow},
        // Only a field the user can reach is checked before computing: a
        // moisture content left as text from the other mode is no matter.
        {"moisture content abc left from the other mode",
         TemperatureHumidityInput,
         false,
         temperatures("70", "90") +
             Typing{{"initialMoistureEdit" + LeftMark, "abc"}, {"finalMoistureEdit" + LeftMark, "1,5"}},
         {},
         {},
         {}},
    };
    // Indexed by the calculation choice, so the names follow its order in the enum.
    const char *const calculations[] = {"initial/final", "shrinkage table", "graph", "EMC table"};
    for (const Case &c : cases) {
        for (const CalculationChoice calculation :
             {InitialFinalCalculation, ShrinkageTableCalculation, ShrinkageGraphCalculation, EmcTableCalculation}) {
            // The EMC table hides every field: nothing typed, nothing refused.
            const QStringList messages =
                calculation == EmcTableCalculation
                    ? QStringList()
                    : c.lengthMessage + (calculation == ShrinkageGraphCalculation ? c.graphMessages : c.messages);
            // Row names read like "lengths 0, graph".
            QTest::addRow("%s, %s", c.name, calculations[calculation])
                << calculation << c.mode << c.celsius << c.typing << messages;
        }
    }
}

void TestBadInput::everyCalculationWithBadValues()
{
    QFETCH(CalculationChoice, calculation);
    QFETCH(InputMode, mode);
    QFETCH(bool, celsius);
    QFETCH(Typing, typing);
    QFETCH(QStringList, messages);

    // Indexed by the calculation choice, as in the data function.
    static const QString windows[] = {"ResultsDialog", "ShrinkageTableDialog", "ShrinkageGraphDialog",
                                      "EmcTableDialog"};
    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    const Outcome outcome = session.compute(DomesticHardwoods, 0, mode, celsius, calculation, typing);
    checkSound(outcome);
    QCOMPARE(outcome.messages, messages);
    // Without a message, the window of that calculation must be shown. With one, no window.
    QCOMPARE(outcome.window, messages.isEmpty() ? windows[calculation] : QString());
    session.form.close();
}

void TestBadInput::cleanup()
{
    // fieldsReadAlike sets the default locale. This puts it back to C after every case, so later
    // cases read numbers the same way.
    QLocale::setDefault(QLocale::c());
}

void TestBadInput::notANumberRefused_data()
{
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<InputMode>("mode");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    const Typing lengths = typedLengths("10", "10");
    // Under the C locale a decimal comma is not a number. The message quotes the text as typed.
    QTest::newRow("humidity with a decimal comma")
        << InitialFinalCalculation << TemperatureHumidityInput << climates("70", "45,5", "70", "80") + lengths
        << notANumber("Initial relative humidity", "45,5") << "initialHumidityEdit";
    QTest::newRow("letters with blanks around, named without them")
        << InitialFinalCalculation << TemperatureHumidityInput << climates(" abc ", "50", "70", "80") + lengths
        << notANumber("Initial temperature", "abc") << "initialTemperatureEdit";
    QTest::newRow("fraction in a temperature")
        << InitialFinalCalculation << TemperatureHumidityInput << climates("70 1/2", "50", "70", "80") + lengths
        << notANumber("Initial temperature", "70 1/2") << "initialTemperatureEdit";
    QTest::newRow("final temperature of the graph")
        << ShrinkageGraphCalculation << TemperatureHumidityInput << climates("70", "50", "7o", "80") + lengths
        << notANumber("Final temperature", "7o") << "finalTemperatureEdit";
    QTest::newRow("length with a unit, table")
        << ShrinkageTableCalculation << TemperatureHumidityInput
        << climates("70", "50", "70", "80") + typedLengths("10in", "10") << notANumber("Initial radial length", "10in")
        << "initialRadialLengthEdit";
    // "1/0" is refused as text rather than read as an infinite fraction.
    QTest::newRow("length over a zero denominator")
        << InitialFinalCalculation << TemperatureHumidityInput
        << climates("70", "50", "70", "80") + typedLengths("10", "1/0")
        << notANumber("Initial tangential length", "1/0") << "initialTangentialLengthEdit";
    QTest::newRow("final moisture content with a comma")
        << InitialFinalCalculation << MoistureContentInput
        << Typing{{"initialMoistureEdit", "12"}, {"finalMoistureEdit", "1,5"}} + lengths
        << notANumber("Final moisture content", "1,5") << "finalMoistureEdit";
}

// Nothing is computed and nothing changes; the user is told which field and
// is taken there.
void TestBadInput::notANumberRefused()
{
    QFETCH(CalculationChoice, calculation);
    QFETCH(InputMode, mode);
    QFETCH(Typing, typing);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    const Outcome outcome = session.compute(DomesticHardwoods, 0, mode, false, calculation, typing);
    QCOMPARE(outcome.messages, QStringList{message});
    QCOMPARE(outcome.window, QString());
    // The focus lands in the field the message names.
    QCOMPARE(outcome.focused, focused);
    QVERIFY(!outcome.stateChanged);
    // Leaving a length field with such a text keeps the length it had (1 at
    // start, 10 once typed), never 0.
    QVERIFY(session.form.state().initialRadialLength >= 1.0f);
    QVERIFY(session.form.state().initialTangentialLength >= 1.0f);
    session.form.close();
}

void TestBadInput::fieldsReadAlike_data()
{
    // Default locale while the fields are read.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Typing>("typing");
    // The same values typed plainly. Both typings must give the same numbers.
    QTest::addColumn<Typing>("reference");

    const Typing lengths = typedLengths("10", "2.5");
    QTest::newRow("blanks after the numbers")
        << "C" << climates("70 ", "50 ", "90 ", "80 ") + typedLengths("10 ", "2.5 ")
        << climates("70", "50", "90", "80") + lengths;
    QTest::newRow("blanks before the numbers")
        << "C" << climates("  70", " 50", " 90", "\t80") + lengths << climates("70", "50", "90", "80") + lengths;
    // "8 1/4" and "8-1/4" both read as 8.25.
    QTest::newRow("mixed numbers") << "C" << climates("70", "50", "90", "80") + typedLengths("8 1/4", "8-1/4")
                                   << climates("70", "50", "90", "80") + typedLengths("8.25", "8.25");
    // "7/8" reads as 0.875, and "1/2\"" as 0.5 once the inch mark is dropped.
    QTest::newRow("fractions with an inch mark")
        << "C" << climates("70", "50", "90", "80") + typedLengths("7/8", "1/2\"")
        << climates("70", "50", "90", "80") + typedLengths("0.875", "0.5");
    // Under de_DE, "21,5" reads as 21.5.
    QTest::newRow("decimal comma under a comma locale") << "de_DE" << climates("21,5", "45,5", "90", "80,5") + lengths
                                                        << climates("21.5", "45.5", "90", "80.5") + lengths;
}

// The results window, the shrinkage table and the graph read a field the
// same way: typed one way or the other, the same numbers come out.
void TestBadInput::fieldsReadAlike()
{
    QFETCH(QString, locale);
    QFETCH(Typing, typing);
    QFETCH(Typing, reference);

    // Set before the session starts, and put back by cleanup.
    QLocale::setDefault(QLocale(locale));
    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    for (const CalculationChoice calculation :
         {InitialFinalCalculation, ShrinkageTableCalculation, ShrinkageGraphCalculation}) {
        // The typed form is computed first and the plain form second, in the same session.
        const Outcome typed =
            session.compute(DomesticHardwoods, 0, TemperatureHumidityInput, false, calculation, typing);
        const Outcome expected =
            session.compute(DomesticHardwoods, 0, TemperatureHumidityInput, false, calculation, reference);
        QCOMPARE(typed.messages, QStringList());
        QVERIFY(!typed.window.isEmpty());
        QCOMPARE(typed.fields, expected.fields);
        QCOMPARE(typed.points, expected.points);
        // The first text, the window title, and the line that quotes the typed inputs are left
        // out. The rest must match.
        QCOMPARE(withoutQuotedInputs(typed.texts).mid(1), withoutQuotedInputs(expected.texts).mid(1));
    }
    session.form.close();
}

void TestBadInput::computeAppliesRanges_data()
{
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<InputMode>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // The value the field must show once its range is applied. 122 becomes 100.00.
    QTest::addColumn<QString>("inRange");

    QTest::newRow("final humidity 122") << InitialFinalCalculation << TemperatureHumidityInput << "finalHumidityEdit"
                                        << "122"
                                        << "100.00";
    QTest::newRow("initial humidity -5") << InitialFinalCalculation << TemperatureHumidityInput << "initialHumidityEdit"
                                         << "-5"
                                         << "0.00";
    QTest::newRow("initial humidity 150, table")
        << ShrinkageTableCalculation << TemperatureHumidityInput << "initialHumidityEdit"
        << "150"
        << "100.00";
    QTest::newRow("final moisture content 45") << InitialFinalCalculation << MoistureContentInput << "finalMoistureEdit"
                                               << "45"
                                               << "30.00";
    QTest::newRow("initial moisture content -3, graph")
        << ShrinkageGraphCalculation << MoistureContentInput << "initialMoistureEdit"
        << "-3"
        << "0.00";
}

// Compute pressed while the focus stays in a field brings it into range
// first, as leaving the field would.
void TestBadInput::computeAppliesRanges()
{
    QFETCH(CalculationChoice, calculation);
    QFETCH(InputMode, mode);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, inRange);

    ProgramFolder folder(Fixtures + "/woods");
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    // Both humidities and both moisture contents are set. The case then works in either mode, and
    // only the field under test differs between the two computes.
    const Typing base = climates("70", "50", "70", "80") +
                        Typing{{"initialMoistureEdit", "12"}, {"finalMoistureEdit", "20"}} + typedLengths("10", "10");
    // The reference run types the in-range value, with the focus leaving the field as a click
    // would.
    const Outcome expected =
        session.compute(DomesticHardwoods, 0, mode, false, calculation, base + Typing{{field, inRange}});
    // The field under test is already in base. Typing it again last keeps the focus in it, so only
    // the click can apply its range.
    const Outcome outcome =
        session.compute(DomesticHardwoods, 0, mode, false, calculation, base + Typing{{field, typed}}, false);
    QCOMPARE(outcome.messages, QStringList());
    QCOMPARE(outcome.window, expected.window);
    QCOMPARE(outcome.fields, expected.fields);
    QCOMPARE(outcome.points, expected.points);
    QCOMPARE(outcome.texts, expected.texts);
    QCOMPARE(session.form.findChild<SpinEdit *>(field)->text(), inRange);
    session.form.close();
}

void TestBadInput::impossiblePieceValues_data()
{
    QTest::addColumn<QByteArray>("madeAt");
    QTest::addColumn<QByteArray>("width");
    // The made-at temperature is typed after the file is loaded. When empty, the file's value
    // stands.
    QTest::addColumn<QString>("typed"); // then typed as the made-at temperature; empty: nothing
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("worked"); // whether the cut list is shown

    // A made-at climate of 20 deg C and 45 percent humidity, inside the fitted range.
    const QByteArray room = R"({"temperature": 20, "humidity": 45})";
    const QString belowZero = "madeAt.temperature is below absolute zero (-273.15 deg C)";
    // 95 deg C is outside the 0 to 90 deg C range the note names, so it is worked out with this
    // note.
    const QString hot = "Note: Made at temperature is outside 0 to 90 deg C, the range the equation was fitted for: "
                        "the result is an extrapolation.";
    QTest::newRow("made at -1000 C in the file")
        << QByteArray(R"({"temperature": -1000, "humidity": 45})") << QByteArray("10") << "" << belowZero << false;
    QTest::newRow("width 1e20 in the file") << room << QByteArray("1e20") << ""
                                            << "Part 1 (\"Top\"): width is too large (at most 100 m, 3937 in)" << false;
    QTest::newRow("made at 95 C in the file")
        << QByteArray(R"({"temperature": 95, "humidity": 45})") << QByteArray("10") << "" << hot << true;
    QTest::newRow("-1000 C typed") << room << QByteArray("10") << "-1000" << belowZero << false;
    // Exactly absolute zero is accepted. It lies outside the fitted range, so it gets the same
    // note.
    QTest::newRow("-273.15 C typed, absolute zero")
        << room << QByteArray("10") << "-273.15"
        << "Note: Made at temperature is outside 0 to 90 deg C, the range the equation was fitted for: the result "
           "is an extrapolation."
        << true;
}

// The Piece Planner takes a piece's climate and lengths as the Movement
// Planner takes them, from a file or typed: an impossible value is named
// in the message line and nothing is worked out; a temperature outside the
// fitted range is worked out with a note. No box either way.
void TestBadInput::impossiblePieceValues()
{
    QFETCH(QByteArray, madeAt);
    QFETCH(QByteArray, width);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, worked);

    ProgramFolder folder(Fixtures + "/woods");
    const QString path = folder.dir.filePath("piece.tarvello");
    // Splices the row's made-at climate and width into a piece file in inches and Celsius, with
    // one part of species radial 4 and tangential 8.
    QVERIFY(writeAll(path, R"({"format": "tarvello-piece", "version": 1, "name": "Test", "unit": "in",
                               "temperatureUnit": "C", "madeAt": )" +
                               madeAt + R"(, "seasons": [{"name": "Winter", "moistureContent": 6}],
                               "parts": [{"name": "Top", "species": {"radial": 4, "tangential": 8},
                                          "width": )" +
                               width + R"(, "thickness": 1}]})"));
    Session session(folder.files(), dialogs_);
    QVERIFY(session.ready());
    session.form.showPiecePlanner(path);
    PieceWindow *pieces = session.form.piecePlanner();
    QVERIFY(pieces);
    if (!typed.isEmpty()) {
        auto *edit = child<QLineEdit>(pieces, "madeAtTemperatureEdit");
        // Selecting all first means the typed keys replace the file's temperature instead of
        // adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    QCOMPARE(child<QLabel>(pieces, "messageLabel")->text(), message);
    // One part, so a worked piece lists one row, and a refused one none.
    QCOMPARE(child<QTableWidget>(pieces, "cutListTable")->rowCount(), worked ? 1 : 0);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    // Typing makes the piece unsaved. Closing would then ask, and Discard answers that question.
    if (!typed.isEmpty())
        dialogs_.answerNextUnsaved(UnsavedAnswer::Discard);
    session.form.close();
}

// Builds the main function that runs the private slots of TestBadInput, calling init before and
// cleanup after each test.
QTEST_MAIN(TestBadInput)
// Want of memory in any handler (or at the start) is told in plain words, not
// with the library's name for it; the program goes on.
void TestBadInput::outOfMemoryIsAPlainMessage()
{
    QWidget window;
    // One answer, for the single box the thrown error is expected to raise.
    dialogs_.answerNextBox();
    // The callable returned by guarded is called at once. It throws bad_alloc, and that must come
    // out as a plain box rather than escape the test.
    guarded(dialogs_, &window, [] { throw std::bad_alloc(); })();
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: Out of memory."});
}

#include "tst_badinput.moc"
