#include "data/piecefile.h"

#include "core/apperror.h"
#include "data/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace piece;

namespace {

// A piece file larger than this is refused unread: a piece of a thousand
// parts is far smaller.
constexpr std::size_t MaxPieceFileSize = 4 * 1024 * 1024;

bool fitsFloat(double value)
{
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

// A refusal of `fileName`: the place of the field (`part` -1 for the piece's
// own fields) and what is wrong with it. The field names are the file's keys,
// kept as written; the rest is said in the program's language.
QString refusalText(const QString &fileName, int part, const QString &partName, const QString &field,
                    const QString &what)
{
    const QString place = part < 0 ? QCoreApplication::translate("PieceFile", "field \"%1\"").arg(field)
                                   : QCoreApplication::translate("PieceFile", "part %1 (\"%2\"), field \"%3\"")
                                         .arg(QString::number(part + 1), partName, field);
    return QCoreApplication::translate("PieceFile", "%1: %2: %3").arg(fileName, place, what);
}

// Where in the file a field lies: its path of keys ("madeAt.humidity",
// "boards[1].width"), within the part it belongs to, if any.
struct Where {
    QString field;
    int part = -1; // index in the parts, -1 for the piece's own fields
    QString partName;

    Where operator+(const QString &subfield) const { return {field + subfield, part, partName}; }
};

class Reader {
    Q_DECLARE_TR_FUNCTIONS(PieceFile)

public:
    Reader(const SpeciesTables &species, QString fileName) : species_(species), fileName_(std::move(fileName)) {}

    Piece read(const QByteArray &json) const;

private:
    [[noreturn]] void refuse(const Where &where, const QString &what) const
    {
        throw AppError(refusalText(fileName_, where.part, where.partName, where.field, what).toStdString());
    }
    static Where field(const QString &name) { return {name, -1, {}}; }
    static Where partField(int index, const QString &part, const QString &name) { return {name, index, part}; }

    std::string text(const QJsonValue &value, const Where &where) const;
    std::string length(const QJsonValue &value, const Where &where) const;
    double number(const QJsonValue &value, const Where &where) const;
    planner::WoodState state(const QJsonValue &value, const Where &where) const;
    Species species(const QJsonValue &value, const Where &where) const;
    Cut cut(const QJsonValue &value, const Where &where) const;
    Part part(const QJsonValue &value, int index) const;

    const SpeciesTables &species_;
    QString fileName_;
};

std::string Reader::text(const QJsonValue &value, const Where &where) const
{
    if (!value.isString())
        refuse(where, tr("must be a text"));
    return value.toString().toStdString();
}

std::string Reader::length(const QJsonValue &value, const Where &where) const
{
    if (value.isUndefined())
        return {};
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!fitsFloat(number))
            refuse(where, tr("is not a length"));
        return QByteArray::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
    }
    if (!value.isString())
        refuse(where, tr("is not a length"));
    const std::string written = value.toString().trimmed().toStdString();
    if (!written.empty() && !readLength(written))
        refuse(where, tr("\"%1\" is not a length").arg(value.toString()));
    return written;
}

double Reader::number(const QJsonValue &value, const Where &where) const
{
    if (!value.isDouble())
        refuse(where, value.isUndefined() ? tr("is missing") : tr("is not a number"));
    const double number = value.toDouble();
    if (!fitsFloat(number))
        refuse(where, tr("is out of range"));
    return number;
}

planner::WoodState Reader::state(const QJsonValue &value, const Where &where) const
{
    if (!value.isObject())
        refuse(where, tr("must be an object with a temperature and a humidity, or a moisture content"));
    const QJsonObject object = value.toObject();
    planner::WoodState state;
    if (object.contains("moistureContent")) {
        state.byMoistureContent = true;
        state.moistureContent = static_cast<float>(number(object["moistureContent"], where + ".moistureContent"));
        if (state.moistureContent < 0 || state.moistureContent > 100)
            refuse(where + ".moistureContent", tr("must be from 0 to 100 %"));
        return state;
    }
    state.temperature = static_cast<float>(number(object["temperature"], where + ".temperature"));
    state.relativeHumidity = static_cast<float>(number(object["humidity"], where + ".humidity"));
    if (state.relativeHumidity < 0 || state.relativeHumidity > 100)
        refuse(where + ".humidity", tr("must be from 0 to 100 %"));
    return state;
}

Species Reader::species(const QJsonValue &value, const Where &where) const
{
    if (value.isString()) {
        const std::optional<Species> found = findSpecies(species_, value.toString().toStdString());
        if (!found)
            refuse(where, tr("\"%1\" is not a species of the species tables").arg(value.toString()));
        return *found;
    }
    if (!value.isObject())
        refuse(where, tr("must be a species name or custom radial and tangential totals"));
    const QJsonObject object = value.toObject();
    Species custom;
    custom.radial = static_cast<float>(number(object["radial"], where + ".radial"));
    custom.tangential = static_cast<float>(number(object["tangential"], where + ".tangential"));
    return custom;
}

Cut Reader::cut(const QJsonValue &value, const Where &where) const
{
    if (value.isUndefined())
        return {};
    if (value.isDouble()) {
        const double angle = value.toDouble();
        if (!(angle >= 0 && angle <= 90))
            refuse(where, tr("must be a ring angle from 0 to 90 degrees"));
        return Cut{CutKind::RingAngle, angle};
    }
    const std::optional<CutKind> kind = cutFromKey(text(value, where));
    if (!kind)
        refuse(where, tr("must be flatsawn, riftsawn, quartersawn or a ring angle"));
    return Cut{*kind, 0};
}

Part Reader::part(const QJsonValue &value, int index) const
{
    if (!value.isObject())
        throw AppError(tr("%1: part %2: must be an object").arg(fileName_, QString::number(index + 1)).toStdString());
    const QJsonObject object = value.toObject();
    Part part;
    if (object.contains("name"))
        part.name = text(object["name"], partField(index, "", "name"));
    const QString name = QString::fromStdString(part.name);
    auto where = [&](const QString &key) { return partField(index, name, key); };
    if (object.contains("quantity")) {
        const double quantity = number(object["quantity"], where("quantity"));
        if (quantity != std::floor(quantity) || quantity < 1 || quantity > 1e6)
            refuse(where("quantity"), tr("must be a whole number from 1"));
        part.quantity = static_cast<int>(quantity);
    }
    const QJsonValue role = object["role"];
    if (!role.isUndefined() && !role.isObject())
        refuse(where("role"), tr("must be an object with a kind"));
    const QJsonObject roleObject = role.toObject();
    if (!role.isUndefined()) {
        const std::optional<RoleKind> kind = roleFromKey(text(roleObject["kind"], where("role.kind")));
        if (!kind)
            refuse(where("role.kind"), tr("must be free, panel, breadboard, opening or glued-up"));
        part.role.kind = *kind;
    }
    part.role.grooveDepth = length(roleObject["grooveDepth"], where("role.grooveDepth"));
    part.role.pegDiameter = length(roleObject["pegDiameter"], where("role.pegDiameter"));
    part.role.outerPegFromCentre = length(roleObject["outerPegFromCentre"], where("role.outerPegFromCentre"));
    part.role.openingWidth = length(roleObject["openingWidth"], where("role.openingWidth"));
    part.role.clearance = length(roleObject["clearance"], where("role.clearance"));
    part.thickness = length(object["thickness"], where("thickness"));

    if (part.role.kind == RoleKind::GluedUp) {
        const QJsonValue boards = object["boards"];
        if (!boards.isArray())
            refuse(where("boards"), tr("must be a list of boards"));
        const QJsonArray list = boards.toArray();
        for (qsizetype b = 0; b < list.size(); ++b) {
            const QString board = "boards[" + QString::number(b + 1) + "]";
            if (!list[b].isObject())
                refuse(where(board), tr("must be an object"));
            const QJsonObject boardObject = list[b].toObject();
            part.boards.push_back({species(boardObject["species"], where(board + ".species")),
                                   cut(boardObject["cut"], where(board + ".cut")),
                                   length(boardObject["width"], where(board + ".width"))});
        }
        return part;
    }
    part.species = species(object["species"], where("species"));
    part.cut = cut(object["cut"], where("cut"));
    part.width = length(object["width"], where("width"));
    return part;
}

Piece Reader::read(const QByteArray &json) const
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw AppError(QCoreApplication::translate("PieceFile", "%1 is not a Tarvello piece: %2 at byte %3")
                           .arg(fileName_, error.errorString(), QString::number(error.offset))
                           .toStdString());
    const QJsonObject object = document.object();
    if (!document.isObject() || object["format"].toString() != PieceFormat)
        throw AppError(
            QCoreApplication::translate("PieceFile", "%1 is not a Tarvello piece.").arg(fileName_).toStdString());
    const QJsonValue version = object["version"];
    if (!version.isDouble() || version.toDouble() < 1)
        refuse(field("version"), tr("must be a version number"));
    if (version.toDouble() > PieceFormatVersion)
        throw AppError(
            QCoreApplication::translate(
                "PieceFile", "%1 was written by a newer Tarvello (piece version %2); this one reads version %3.")
                .arg(fileName_, QString::number(version.toDouble()), QString::number(PieceFormatVersion))
                .toStdString());
    Piece piece;
    if (object.contains("name"))
        piece.name = text(object["name"], field("name"));
    const std::string unit = object.contains("unit") ? text(object["unit"], field("unit")) : "mm";
    if (unit != "mm" && unit != "in")
        refuse(field("unit"), tr("must be \"mm\" or \"in\""));
    piece.unit = unit == "in" ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres;
    const std::string degrees =
        object.contains("temperatureUnit") ? text(object["temperatureUnit"], field("temperatureUnit")) : "C";
    if (degrees != "C" && degrees != "F")
        refuse(field("temperatureUnit"), tr("must be \"C\" or \"F\""));
    piece.celsius = degrees == "C";
    piece.madeAt = state(object["madeAt"], field("madeAt"));

    const QJsonValue seasons = object["seasons"];
    if (!seasons.isArray() || seasons.toArray().isEmpty())
        refuse(field("seasons"), tr("must list at least one season"));
    const QJsonArray seasonList = seasons.toArray();
    for (qsizetype i = 0; i < seasonList.size(); ++i) {
        const Where where = field("seasons[" + QString::number(i + 1) + "]");
        const QJsonObject season = seasonList[i].toObject();
        std::string name =
            season.contains("name") ? text(season["name"], where + ".name") : "Season " + std::to_string(i + 1);
        piece.seasons.push_back({std::move(name), state(seasonList[i], where)});
    }

    const QJsonValue parts = object["parts"];
    if (!parts.isUndefined() && !parts.isArray())
        refuse(field("parts"), tr("must be a list of parts"));
    const QJsonArray partList = parts.toArray();
    for (qsizetype i = 0; i < partList.size(); ++i)
        piece.parts.push_back(part(partList[i], static_cast<int>(i)));
    return piece;
}

// A float as the double of its shortest decimal, so that 20.1 is written
// "20.1" and not as the float's exact binary value.
double shortest(float value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = '\0';
    return std::strtod(digits, nullptr);
}

QJsonValue lengthValue(const std::string &text)
{
    return QString::fromStdString(text);
}

QJsonObject stateObject(const planner::WoodState &state)
{
    if (state.byMoistureContent)
        return {{"moistureContent", shortest(state.moistureContent)}};
    return {{"temperature", shortest(state.temperature)}, {"humidity", shortest(state.relativeHumidity)}};
}

QJsonValue speciesValue(const Species &species)
{
    if (!species.custom())
        return QString::fromStdString(species.name);
    return QJsonObject{{"radial", shortest(species.radial)}, {"tangential", shortest(species.tangential)}};
}

QJsonValue cutValue(const Cut &cut)
{
    if (cut.kind == CutKind::RingAngle)
        return cut.ringAngle;
    return QString::fromStdString(cutKey(cut.kind));
}

QJsonObject roleObject(const Role &role)
{
    QJsonObject object{{"kind", QString::fromStdString(roleKey(role.kind))}};
    switch (role.kind) {
    case RoleKind::Panel:
        object["grooveDepth"] = lengthValue(role.grooveDepth);
        break;
    case RoleKind::Breadboard:
        object["pegDiameter"] = lengthValue(role.pegDiameter);
        object["outerPegFromCentre"] = lengthValue(role.outerPegFromCentre);
        break;
    case RoleKind::Opening:
        object["openingWidth"] = lengthValue(role.openingWidth);
        object["clearance"] = lengthValue(role.clearance);
        break;
    case RoleKind::Free:
    case RoleKind::GluedUp:
        break;
    }
    return object;
}

QJsonObject partObject(const Part &part)
{
    QJsonObject object{{"name", QString::fromStdString(part.name)},
                       {"quantity", part.quantity},
                       {"thickness", lengthValue(part.thickness)},
                       {"role", roleObject(part.role)}};
    if (part.role.kind == RoleKind::GluedUp) {
        QJsonArray boards;
        for (const GluedBoard &board : part.boards)
            boards.append(QJsonObject{{"species", speciesValue(board.species)},
                                      {"cut", cutValue(board.cut)},
                                      {"width", lengthValue(board.width)}});
        object["boards"] = boards;
    } else {
        object["species"] = speciesValue(part.species);
        object["cut"] = cutValue(part.cut);
        object["width"] = lengthValue(part.width);
    }
    return object;
}

} // namespace

std::optional<Species> findSpecies(const SpeciesTables &species, const std::string &name)
{
    for (const SpeciesTable &table : species.groups)
        for (int i = 0; i < table.count; ++i)
            if (table.names.at(static_cast<std::size_t>(i)) == name) {
                const WoodSpecies entry = table.entry(i);
                return Species{entry.name, entry.radialShrinkage, entry.tangentialShrinkage};
            }
    return std::nullopt;
}

Piece parsePiece(const QByteArray &json, const SpeciesTables &species, const QString &fileName)
{
    return Reader(species, fileName).read(json);
}

Piece readPieceFile(const QString &path, const SpeciesTables &species)
{
    // Through the bounded reader, which never waits on a named pipe.
    const WholeFile file = readWholeFile(QFile::encodeName(path).toStdString(), MaxPieceFileSize);
    if (file.status == WholeFile::Status::TooLarge)
        throw AppError(
            QCoreApplication::translate("PieceFile", "%1 is too large for a Tarvello piece.").arg(path).toStdString());
    // A folder is told by the system's reason ("Is a directory").
    if (file.status == WholeFile::Status::NotRegular && file.systemError != EISDIR)
        throw AppError(QCoreApplication::translate("PieceFile", "Unable to read %1: it is not a plain file")
                           .arg(path)
                           .toStdString());
    if (file.status != WholeFile::Status::Read)
        throw AppError(QCoreApplication::translate("PieceFile", "Unable to read %1: %2")
                           .arg(path, QString::fromStdString(systemErrorText(file.systemError)))
                           .toStdString());
    return parsePiece(QByteArray::fromStdString(file.content), species, path);
}

QString problemRefusal(const QString &fileName, const Problem &problem)
{
    return refusalText(fileName, problem.partIndex, QString::fromStdString(problem.part),
                       QString::fromStdString(problem.field), QString::fromStdString(problem.message));
}

QByteArray pieceJson(const Piece &piece)
{
    QJsonArray seasons;
    for (const planner::Season &season : piece.seasons) {
        QJsonObject object = stateObject(season.state);
        object["name"] = QString::fromStdString(season.name);
        seasons.append(object);
    }
    QJsonArray parts;
    for (const Part &part : piece.parts)
        parts.append(partObject(part));
    const QJsonObject object{{"format", PieceFormat},
                             {"version", PieceFormatVersion},
                             {"name", QString::fromStdString(piece.name)},
                             {"unit", piece.unit == planner::LengthUnit::Inches ? "in" : "mm"},
                             {"temperatureUnit", piece.celsius ? "C" : "F"},
                             {"madeAt", stateObject(piece.madeAt)},
                             {"seasons", seasons},
                             {"parts", parts}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void writePieceFile(const QString &path, const Piece &piece)
{
    // Through a new file beside it: a failed save leaves the old file whole.
    const QByteArray json = pieceJson(piece);
    if (const int error = replaceFileContents(QFile::encodeName(path).toStdString(), json.toStdString()))
        throw AppError(QCoreApplication::translate("PieceFile", "Unable to write to %1: %2")
                           .arg(path, QString::fromStdString(systemErrorText(error)))
                           .toStdString());
}
