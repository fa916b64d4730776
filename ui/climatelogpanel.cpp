/*
 * Reads, summarises and charts a climate log, and pushes planner seasons out through a registered
 * handler. A file comes from the open dialog or from a drop on a watched window; both paths end in
 * readFile, which keeps the log only when loadClimateLog succeeds. summarise then derives the
 * Summary and the chart points for the chosen smoothing, and factsText fills the label.
 * giveSeasons turns the summary into seasons; a new smoothing reruns both steps, while a new
 * season choice reruns only giveSeasons. closeLog clears everything and hides all but the read
 * button and the label.
 */
#include "ui/climatelogpanel.h"

#include "core/apperror.h"
#include "ui/climatelogloader.h"
#include "core/climatelogreport.h"
#include "ui/dialogs.h"
#include "core/numberformat.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include <cctype>

using namespace climatelog;

namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The one local file of a drag, or nothing.
QString droppedFile(const QMimeData *data)
{
    // Anything but exactly one URL naming a local file gives an empty string, and the callers take
    // that as a drop that is not a log.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

ClimateLogPanel::ClimateLogPanel(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), readButton_(new QPushButton(tr("Read a logger file..."), this)),
      closeButton_(new QPushButton(tr("Close log"), this)), factsLabel_(new QLabel(this)),
      seasonsLabel_(new QLabel(tr("Seasons from the log:"), this)), seasonsCombo_(new QComboBox(this)),
      smoothingLabel_(new QLabel(tr("Smoothing:"), this)), smoothingSpin_(new QSpinBox(this)),
      chart_(new ClimateYearChart(this))
{
    setObjectName(QStringLiteral("climateLogPanel"));
    readButton_->setObjectName(QStringLiteral("readLogButton"));
    readButton_->setAccessibleName(tr("Read a logger file"));
    readButton_->setToolTip(tr("Read a year of temperature and humidity from a hygrometer, data logger or "
                               "home-automation export (CSV), and plan from the climate it measured."));
    closeButton_->setObjectName(QStringLiteral("closeLogButton"));
    closeButton_->setAccessibleName(tr("Close the climate log"));
    factsLabel_->setObjectName(QStringLiteral("logFactsLabel"));
    factsLabel_->setWordWrap(true);
    factsLabel_->setTextFormat(Qt::PlainText);
    factsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    factsLabel_->setFocusPolicy(Qt::TabFocus); // a screen reader reaches it with Tab
    factsLabel_->setAccessibleName(tr("Climate log"));
    seasonsCombo_->setObjectName(QStringLiteral("logSeasonsCombo"));
    seasonsCombo_->addItems({tr("Driest and most humid"), tr("Monthly means")});
    seasonsCombo_->setAccessibleName(tr("Seasons from the log"));
    seasonsLabel_->setBuddy(seasonsCombo_);
    smoothingSpin_->setObjectName(QStringLiteral("smoothingSpin"));
    // The range and the default are the summary module's smoothing limits, in whole days.
    smoothingSpin_->setRange(static_cast<int>(LeastSmoothingDays), static_cast<int>(MostSmoothingDays));
    smoothingSpin_->setValue(static_cast<int>(DefaultSmoothingDays));
    smoothingSpin_->setSuffix(tr(" days"));
    smoothingSpin_->setAccessibleName(tr("Smoothing time in days"));
    smoothingSpin_->setToolTip(tr("How slowly the board follows the climate: the time constant of the moving "
                                  "average of the moisture content, 1 to 60 days."));
    smoothingLabel_->setBuddy(smoothingSpin_);
    chart_->setObjectName(QStringLiteral("yearChart"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton_);
    buttons->addWidget(closeButton_);
    buttons->addStretch();
    auto *choices = new QHBoxLayout;
    choices->addWidget(seasonsLabel_);
    choices->addWidget(seasonsCombo_);
    choices->addSpacing(12);
    choices->addWidget(smoothingLabel_);
    choices->addWidget(smoothingSpin_);
    choices->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(factsLabel_);
    layout->addLayout(choices);
    layout->addWidget(chart_, 1);

    connect(readButton_, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { closeLog(); });
    // The season choice only changes how the summary becomes seasons, so summarise is skipped.
    connect(seasonsCombo_, &QComboBox::currentIndexChanged, this, [this] { giveSeasons(); });
    // Without a log there is nothing to recompute; with one, a new smoothing changes both the
    // summary and the seasons derived from it.
    connect(smoothingSpin_, &QSpinBox::valueChanged, this, [this] {
        if (!log_)
            return;
        summarise();
        giveSeasons();
    });
    // The panel starts in the closed state; no handler is set yet, so no empty season list goes
    // out.
    closeLog();
}

void ClimateLogPanel::onSeasons(std::function<void(const std::vector<PlannerSeasonSettings> &)> handler)
{
    seasonsHandler_ = std::move(handler);
}

void ClimateLogPanel::acceptDropsOn(QWidget *window)
{
    // Filtering the window's events lets the panel take drops anywhere on that window, not just on
    // its own area.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool ClimateLogPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        // The enter event is accepted only for a single local file, so the cursor shows that a
        // drop is possible just then; returning true keeps the window from handling it too.
        if (!droppedFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            readFile(path);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ClimateLogPanel::chooseFile()
{
    const QString path = dialogs_.askOpenFileName(window(), tr("Read a logger file"),
                                                  tr("Climate logs (*.csv *.txt *.tsv);;All files (*)"));
    if (!path.isEmpty())
        readFile(path);
}

bool ClimateLogPanel::readFile(const QString &path)
{
    // On cancel or refusal loadClimateLog returns nothing, having already shown any error, so the
    // current log, file name and seasons stay untouched.
    std::optional<Log> log = loadClimateLog(window(), dialogs_, path);
    if (!log)
        return false;
    // The log is stored before summarise, which reads it, and the file name before factsText,
    // which names it.
    log_ = std::move(log);
    fileName_ = QFileInfo(path).fileName();
    summarise();
    giveSeasons();
    return true;
}

void ClimateLogPanel::closeLog()
{
    log_.reset();
    summary_.reset();
    fileName_.clear();
    factsLabel_->setText(tr("Or read the seasons from a log of the place: a CSV export of a hygrometer, a data "
                            "logger or a home-automation history."));
    chart_->setYear({});
    // While no log is open, only the read button and the prompt stay visible.
    for (QWidget *widget : std::initializer_list<QWidget *>{closeButton_, seasonsLabel_, seasonsCombo_, smoothingLabel_,
                                                            smoothingSpin_, chart_})
        widget->setVisible(false);
    // The planner's outputs no longer name the log.
    if (seasonsHandler_)
        seasonsHandler_({});
}

void ClimateLogPanel::summarise()
{
    // log_ must hold a value here: the callers reach this only just after a log is read, or after
    // checking for one.
    const double days = smoothingSpin_->value();
    try {
        summary_ = climatelog::summarise(*log_, days);
        chart_->setYear(chartPoints(*log_, days, 1000));
    } catch (const AppError &error) {
        dialogs_.showError(window(), q(error.message()));
        closeLog();
        return;
    }
    factsLabel_->setText(factsText());
    for (QWidget *widget : std::initializer_list<QWidget *>{closeButton_, seasonsLabel_, seasonsCombo_, smoothingLabel_,
                                                            smoothingSpin_, chart_})
        widget->setVisible(true);
}

QString ClimateLogPanel::factsText() const
{
    if (!log_ || !summary_)
        return {};
    const Summary &s = *summary_;
    // The period's length in days, taken from the first and last reading times.
    const double days = static_cast<double>(s.last - s.first) / SecondsPerDay;
    QString text =
        tr("%1: %2 to %3 (%4 days), %5 readings in %6.")
            .arg(fileName_, q(formatDateTime(s.first)), q(formatDateTime(s.last)), q(formatFixed(days, 1, 1)),
                 QString::number(s.readings), log_->celsius ? tr("degrees Celsius") : tr("degrees Fahrenheit"));
    text += ' ' + q(log_->skipped.describe()) + '.';
    // The threshold is twice the smoothing: 14 days' smoothing asks for a log of at least 28 days.
    if (s.tooShort)
        text += ' ' + tr("Too short to show a season: a log needs at least %1 days with %2 days' smoothing; the "
                         "seasons are left as they were.")
                          .arg(2 * smoothingSpin_->value())
                          .arg(smoothingSpin_->value());
    else
        text += ' ' + tr("Driest %1 % on %2; most humid %3 % on %4.")
                          .arg(q(formatFixed(s.driest.emc, 1, 2)), q(formatDate(s.driest.time)),
                               q(formatFixed(s.mostHumid.emc, 1, 2)), q(formatDate(s.mostHumid.time)));
    text += '\n' + q(smoothingLine(s.smoothingDays)) + '.';
    return text;
}

std::string ClimateLogPanel::reportText() const
{
    if (!log_ || !summary_)
        return {};
    const Summary &s = *summary_;
    std::string skipped = log_->skipped.describe();
    // The first character is lower-cased so the description reads mid-sentence in the report; the
    // unsigned char cast keeps std::tolower defined for bytes above 127.
    if (!skipped.empty())
        skipped[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(skipped[0])));
    return tr("%1, %2 to %3, %4 readings, %5; EMC smoothed over %6 days (Wood Handbook, FPL-GTR-190, 2010)")
        .arg(fileName_, QString::fromStdString(formatDateTime(s.first)), QString::fromStdString(formatDateTime(s.last)),
             QString::number(s.readings), QString::fromStdString(skipped),
             QString::fromStdString(formatPlain(s.smoothingDays, 1)))
        .toStdString();
}

void ClimateLogPanel::showBoard(std::optional<ClimateYearChart::Board> board)
{
    chart_->setBoard(board);
}

void ClimateLogPanel::giveSeasons()
{
    if (!summary_ || !seasonsHandler_)
        return;
    std::vector<PlannerSeasonSettings> seasons;
    // The seasons carry the moisture content as formatted text rather than as a number.
    auto moisture = [](float emc) { return formatFixed(emc, 1, 2); };
    // Monthly means give one season per month row, named by its month, with the two middle fields
    // empty; the other choice gives driest and most humid, but only when the log is long enough.
    if (seasonsCombo_->currentIndex() == MonthlyMeans) {
        for (const MonthRow &month : summary_->months)
            seasons.push_back({monthName(month.year, month.month), "", "", moisture(month.meanEmc)});
    } else if (!summary_->tooShort) {
        seasons.push_back({tr("Driest (%1)").arg(q(formatDate(summary_->driest.time))).toStdString(), "", "",
                           moisture(summary_->driest.emc)});
        seasons.push_back({tr("Most humid (%1)").arg(q(formatDate(summary_->mostHumid.time))).toStdString(), "", "",
                           moisture(summary_->mostHumid.emc)});
    }
    // The planner keeps at least two seasons: a log of one month leaves
    // them as they were.
    if (seasons.size() >= 2)
        seasonsHandler_(seasons);
}
