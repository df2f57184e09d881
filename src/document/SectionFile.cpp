// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SectionFile.h"

#include "assembly/ProfilePlacements.h"
#include "core/Numbers.h"
#include "core/SectionList.h"
#include "platform/WholeFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sorvelia::document {

using assembly::SectionRecord;
using core::ComponentInputs;

namespace {

// The keys of a component, each with the input it holds.
struct TextKey
{
    const char *name;
    // A pointer to member, so that one loop can read or write whichever input a key stands for, as
    // c.*k.field.
    std::string ComponentInputs::*field;
};
struct FlagKey
{
    const char *name;
    bool ComponentInputs::*field;
};

// The reader and the writer share these constants. Renaming a key changes both at once, and files
// written with the old name are then refused for an unknown key.
constexpr TextKey kNumber {"numero", &ComponentInputs::number};
constexpr TextKey kLeg {"alaMayor", &ComponentInputs::leg};
constexpr TextKey kShortLeg {"alaMenor", &ComponentInputs::shortLeg};
constexpr TextKey kThickness {"espesor", &ComponentInputs::thickness};
constexpr TextKey kRadius {"radio", &ComponentInputs::radius};
constexpr TextKey kLongSide {"ladoMayor", &ComponentInputs::longSide};
constexpr TextKey kShortSide {"ladoMenor", &ComponentInputs::shortSide};
constexpr TextKey kX {"x", &ComponentInputs::x};
constexpr TextKey kY {"y", &ComponentInputs::y};
constexpr FlagKey kHole {"vacia", &ComponentInputs::hole};
constexpr FlagKey kConcentric {"concentrico", &ComponentInputs::concentric};
constexpr FlagKey kWideBase {"baseAncha", &ComponentInputs::wideBase};

// Every key of some kind, to tell a misspelt key from one that belongs to another kind. A new key
// must be added here as well as in keysOf(), or component() refuses it as unknown even for its own
// kind.
constexpr TextKey kAllTexts[]
    = {kNumber, kLeg, kShortLeg, kThickness, kRadius, kLongSide, kShortSide, kX, kY};
constexpr FlagKey kAllFlags[] = {kHole, kConcentric, kWideBase};

// The boxes of a kind's input panel: every text is required, every check box optional.
struct KindKeys
{
    // Stays false for a kind that a file cannot hold; component() then reports an unknown type.
    bool known = false;
    std::vector<TextKey> texts;
    std::vector<FlagKey> flags;
};

// Used in both directions: component() accepts just these keys and sectionFileBytes() writes just
// these. The order of the texts decides which of several missing inputs is reported first.
KindKeys keysOf(assembly::ComponentKind kind)
{
    using catalogue::ProfileFamily;
    switch (assembly::kindFacts(kind).shape) {
    case assembly::KindShape::Circle:
        return {true, {kRadius, kX, kY}, {kHole}};
    case assembly::KindShape::Rectangle:
        return {true, {kLongSide, kShortSide, kX, kY}, {kHole, kConcentric}};
    case assembly::KindShape::Profile:
        break;
    case assembly::KindShape::None:
    case assembly::KindShape::RightTriangle:
        return {};
    }
    // Reached by profile shapes alone, and each of them must have a family, because the optional
    // is dereferenced without a test.
    switch (*assembly::profileFamilyOf(kind)) {
    case ProfileFamily::Ipn:
    case ProfileFamily::Upn:
    case ProfileFamily::WideFlange:
    case ProfileFamily::Z:
        return {true, {kNumber, kX, kY}, {}};
    case ProfileFamily::T:
        return {true, {kNumber, kX, kY}, {kWideBase}};
    case ProfileFamily::EqualAngle:
        return {true, {kLeg, kThickness, kX, kY}, {}};
    case ProfileFamily::UnequalAngle:
        return {true, {kLeg, kShortLeg, kThickness, kX, kY}, {}};
    }
    return {};
}

QString quoted(const char *key)
{
    return QStringLiteral("\"%1\"").arg(QLatin1String(key));
}

QString quoted(const QString &key)
{
    return QStringLiteral("\"%1\"").arg(key);
}

// The shortest text that reads back as the same number: 4.5, 200, 1e+20.
std::string shortestText(double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code of to_chars needs no look.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// "del componente 3", "de la mesa": the owner of a key in the messages.
QString ofOwner(const QString &owner)
{
    // Spanish contracts "de el" to "del": "el componente 3" loses its first three characters and
    // becomes "del componente 3", while "la mesa" becomes "de la mesa".
    if (owner.startsWith(QStringLiteral("el ")))
        return QStringLiteral("del ") + owner.mid(3);
    return QStringLiteral("de ") + owner;
}

// A whole number held in a JSON value, if it is one.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The limit of 1e9 keeps the cast below within the range of an int. 3 and 3.0 pass, 2.5 does
    // not.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9)
        return std::nullopt;
    return static_cast<int>(d);
}

// A kind's name that is none of the buttons', with the names it may have meant.
QString unknownKindName(const QString &owner, const QString &name)
{
    QStringList nearest;
    for (const std::string_view candidate : assembly::nearestKindNames(name.toStdString()))
        nearest.append(quoted(QString::fromUtf8(candidate.data(), qsizetype(candidate.size()))));
    // The last name is taken off to stand after the "y", so the list must hold at least one name
    // here, and two or more for the sentence to read well.
    const QString last = nearest.takeLast();
    // All four texts go in through a single arg() call. In a chain of calls, a name from the file
    // that contained "%3" would itself be filled in.
    return QStringLiteral("%1 tiene un tipo desconocido %2; los nombres más parecidos son %3 y %4")
        .arg(owner, quoted(name), nearest.join(QStringLiteral(", ")), last);
}

// Reads one file's JSON; the first fault found ends the reading with its description.
class Reader
{
public:
    // On failure the caller learns the reason from fault, or from tooMany when the list is too
    // long. The value of "sorvelia" is not looked at here, only allowed as a key:
    // parseSectionFile() has checked it before.
    std::optional<SectionRecord> read(const QJsonObject &root)
    {
        SectionRecord record;
        static const QStringList topKeys {QStringLiteral("sorvelia"), QStringLiteral("mesa"),
                                          QStringLiteral("componentes"),
                                          QStringLiteral("ixyEditados"), QStringLiteral("cargas")};
        // An unknown key is refused, not skipped: a misspelt optional key such as "carga" would
        // otherwise drop the loads without a word.
        for (const QString &key : root.keys())
            if (!topKeys.contains(key))
                return fail(QStringLiteral("clave desconocida %1").arg(quoted(key)));

        const QJsonValue table = root.value(QStringLiteral("mesa"));
        if (table.isUndefined())
            return fail(QStringLiteral("falta la clave \"mesa\""));
        if (!table.isObject())
            return fail(QStringLiteral("\"mesa\" debe ser un objeto con \"alto\" y \"ancho\""));
        const QJsonObject size = table.toObject();
        for (const QString &key : size.keys())
            if (key != u"alto" && key != u"ancho")
                return fail(
                    QStringLiteral("la mesa tiene una clave desconocida %1").arg(quoted(key)));
        // typed() has already recorded the fault when it returns false, so there is nothing to add
        // here.
        if (!typed(size, "alto", QStringLiteral("la mesa"), record.workTableHeight)
            || !typed(size, "ancho", QStringLiteral("la mesa"), record.workTableWidth))
            return std::nullopt;

        const QJsonValue list = root.value(QStringLiteral("componentes"));
        if (list.isUndefined())
            return fail(QStringLiteral("falta la clave \"componentes\""));
        if (!list.isArray())
            return fail(QStringLiteral("\"componentes\" debe ser una lista"));
        const QJsonArray components = list.toArray();
        // Tested before any component is read, so a list that is too long is reported as such even
        // when one of its components is faulty too. It goes into tooMany and not into fault
        // because its message has another wording.
        if (components.size() > core::SectionList::kMaxComponents) {
            tooMany = int(components.size());
            return std::nullopt;
        }
        int n = 0;
        for (const QJsonValue &value : components) {
            // Counted from 1, as the messages number the components.
            ++n;
            const std::optional<ComponentInputs> c = component(value, n);
            if (!c)
                return std::nullopt;
            record.components.push_back(*c);
        }

        const QJsonValue edits = root.value(QStringLiteral("ixyEditados"));
        // The key may be missing, which means no edited products; only a value of another type is
        // a fault.
        if (!edits.isUndefined()) {
            if (!edits.isArray())
                return fail(QStringLiteral("\"ixyEditados\" debe ser una lista"));
            int i = 0;
            for (const QJsonValue &value : edits.toArray()) {
                ++i;
                const std::optional<assembly::EditedIxy> e = editedIxy(value, i);
                if (!e)
                    return std::nullopt;
                record.editedIxy.push_back(*e);
            }
        }

        const QJsonValue loads = root.value(QStringLiteral("cargas"));
        if (!loads.isUndefined()) {
            // The test for a missing key comes first, so an empty optional after this call can
            // only mean a fault. An empty object is no fault: it gives loads that are present with
            // their default values.
            record.loads = sectionLoads(loads);
            if (!record.loads)
                return std::nullopt;
        }
        return record;
    }

    QString fault;
    int tooMany = 0;

private:
    // Returning nullopt_t lets "return fail(...)" serve functions with different optional types.
    // typed() returns a bool and calls it just to record the text.
    std::nullopt_t fail(const QString &why)
    {
        fault = why;
        return std::nullopt;
    }

    // A typed input: a number stands for its shortest text, a string is the text itself.
    bool typed(const QJsonObject &object, const char *key, const QString &owner, std::string &text)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            fail(QStringLiteral("%1 no tiene %2").arg(owner, quoted(key)));
            return false;
        }
        if (value.isDouble()) {
            // The typing in the file is not kept for a number: 4.50 and 4.5 both become the text
            // "4.5". Where the exact text matters the file holds a string, and that is what
            // typedValue() writes.
            text = shortestText(value.toDouble());
            return true;
        }
        if (value.isString()) {
            // The string is taken unread: whether it is a number at all is not decided here.
            text = value.toString().toStdString();
            return true;
        }
        fail(QStringLiteral("%1 %2 debe ser un número").arg(quoted(key), ofOwner(owner)));
        return false;
    }

    // The keys are checked before the values, so a component with a foreign key is refused for
    // that key even when one of its inputs is missing as well.
    std::optional<ComponentInputs> component(const QJsonValue &value, int n)
    {
        const QString owner = QStringLiteral("el componente %1").arg(n);
        if (!value.isObject())
            return fail(QStringLiteral("%1 debe ser un objeto").arg(owner));
        const QJsonObject object = value.toObject();
        const QJsonValue kindValue = object.value(QStringLiteral("tipo"));
        if (kindValue.isUndefined())
            return fail(QStringLiteral("%1 no tiene \"tipo\"").arg(owner));
        std::optional<assembly::ComponentKind> kind;
        QString kindText; // as the messages name it: 2, or "ipn-vertical"
        if (kindValue.isString()) {
            const QString name = kindValue.toString();
            // The name must be one that kindFromName() knows; otherwise the message offers the
            // nearest ones.
            const std::optional<assembly::ComponentKind> named
                = assembly::kindFromName(name.toStdString());
            if (!named)
                return fail(unknownKindName(owner, name));
            kind = named;
            kindText = quoted(name);
        } else {
            const std::optional<int> code = wholeNumber(kindValue);
            if (!code)
                return fail(QStringLiteral("\"tipo\" %1 debe ser un número entero o el nombre "
                                           "de un botón")
                                .arg(ofOwner(owner)));
            // A code without a kind leaves this empty and is not reported yet: the test of
            // keys.known below gives it the same message as a kind that has no keys.
            kind = assembly::kindFromCode(*code);
            kindText = QString::number(*code);
        }
        const KindKeys keys = kind ? keysOf(*kind) : KindKeys {};
        if (!keys.known)
            return fail(QStringLiteral("%1 es de un tipo desconocido (%2)").arg(owner, kindText));

        for (const QString &key : object.keys()) {
            if (key == u"tipo")
                continue;
            const QByteArray name = key.toUtf8();
            // Two questions with two messages: for a rectangle, "radio" is known but not of the
            // kind, and the message says the type does not take it; "radius" is no key of any kind
            // and is called unknown.
            bool ofKind = false, known = false;
            for (const TextKey &k : keys.texts)
                ofKind = ofKind || name == k.name;
            for (const FlagKey &k : keys.flags)
                ofKind = ofKind || name == k.name;
            for (const TextKey &k : kAllTexts)
                known = known || name == k.name;
            for (const FlagKey &k : kAllFlags)
                known = known || name == k.name;
            if (!known)
                return fail(
                    QStringLiteral("%1 tiene una clave desconocida %2").arg(owner, quoted(key)));
            if (!ofKind)
                return fail(
                    QStringLiteral("%1 (tipo %2) no lleva %3").arg(owner, kindText, quoted(key)));
        }

        ComponentInputs c;
        c.kind = *kind;
        // Each text is required, so the first one missing or of the wrong type ends the reading.
        for (const TextKey &k : keys.texts)
            if (!typed(object, k.name, owner, c.*k.field))
                return std::nullopt;
        for (const FlagKey &k : keys.flags) {
            const QJsonValue flag = object.value(QLatin1String(k.name));
            // A check box left out keeps the value that ComponentInputs starts with.
            // sectionFileBytes() relies on this when it leaves out the boxes that are not ticked.
            if (flag.isUndefined())
                continue;
            if (!flag.isBool())
                return fail(QStringLiteral("%1 %2 debe ser true o false")
                                .arg(quoted(k.name), ofOwner(owner)));
            c.*k.field = flag.toBool();
        }
        return c;
    }

    // "cargas": {"N": 120, "Mx": 15.5, "My": -3}, kN and kN·m; a key left out is 0.
    std::optional<core::Loads> sectionLoads(const QJsonValue &value)
    {
        const QString owner = QStringLiteral("las cargas");
        if (!value.isObject())
            return fail(QStringLiteral("\"cargas\" debe ser un objeto con \"N\", \"Mx\" y \"My\""));
        const QJsonObject object = value.toObject();
        for (const QString &key : object.keys())
            if (key != u"N" && key != u"Mx" && key != u"My")
                return fail(
                    QStringLiteral("%1 tienen una clave desconocida %2").arg(owner, quoted(key)));
        core::Loads loads;
        const std::pair<const char *, double core::Loads::*> keys[] {
            {"N", &core::Loads::n}, {"Mx", &core::Loads::mx}, {"My", &core::Loads::my}};
        for (const auto &[key, field] : keys) {
            // Tested here because typed() treats a missing key as a fault, while a load may be
            // left out.
            if (!object.contains(QLatin1String(key)))
                continue;
            std::string text;
            if (!typed(object, key, owner, text))
                return std::nullopt;
            // The narrowed value is thrown away: the conversion only tells whether the load fits
            // the range of a float. The load itself is kept as the double that was read.
            float stored = 0.0f;
            if (!core::toStoredFloat(core::readTypedNumber(text), stored))
                return fail(QStringLiteral("%1 de las cargas excede el rango de cálculo")
                                .arg(quoted(QLatin1String(key))));
            loads.*field = core::readTypedNumber(text);
        }
        return loads;
    }

    std::optional<assembly::EditedIxy> editedIxy(const QJsonValue &value, int i)
    {
        const QString owner = QStringLiteral("el Ixy editado %1").arg(i);
        if (!value.isObject())
            return fail(QStringLiteral("%1 debe ser un objeto con \"fila\" e \"ixy\"").arg(owner));
        const QJsonObject object = value.toObject();
        for (const QString &key : object.keys())
            if (key != u"fila" && key != u"ixy")
                return fail(
                    QStringLiteral("%1 tiene una clave desconocida %2").arg(owner, quoted(key)));
        const QJsonValue rowValue = object.value(QStringLiteral("fila"));
        if (rowValue.isUndefined())
            return fail(QStringLiteral("%1 no tiene \"fila\"").arg(owner));
        const std::optional<int> row = wholeNumber(rowValue);
        // The upper bound is the size of the component table, not the number of components this
        // file has.
        if (!row || *row < 1 || *row > core::SectionList::kMaxComponents)
            return fail(QStringLiteral("\"fila\" %1 debe ser un número entero de 1 a %2")
                            .arg(ofOwner(owner))
                            .arg(core::SectionList::kMaxComponents));
        assembly::EditedIxy e;
        e.row = *row;
        // The product is kept as text, like the inputs of a component, so that writing the section
        // again gives back what was typed.
        if (!typed(object, "ixy", owner, e.typed))
            return std::nullopt;
        return e;
    }
};

QString nameOf(const QString &path)
{
    return shownFileName(path);
}

#ifdef Q_OS_UNIX
// Serves both the open descriptor and the path, so that the two identities of one file can be
// compared field by field.
FileIdentity identityOf(const struct stat &info)
{
    FileIdentity identity;
    identity.exists = true;
    identity.size = qint64(info.st_size);
    // Whole nanoseconds since the epoch: 2 s and 5 ns give 2000000005. The seconds are widened
    // before the multiplication, which would overflow a 32-bit time.
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    return identity;
}
#endif

// The first `limit` bytes of a regular file, with the identity of what was read; nothing for
// anything else. Opened without waiting and looked at once open: a pipe would wait for a writer
// for ever, a device might never end, and what stands at the path may change meanwhile.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit, FileIdentity &identity)
{
    QFile file(path);
#ifdef Q_OS_UNIX
    // O_NONBLOCK makes the open itself return at once on a pipe without a writer, and O_CLOEXEC
    // keeps the descriptor out of programs started from this one.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat opened;
    // The order counts: the type is tested on the descriptor before QFile gets it. With
    // AutoCloseHandle the QFile closes it once open() has succeeded, so it is closed by hand only
    // in this failing branch.
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // Taken from the descriptor and not from the path, so it describes the very file whose bytes
    // are read below, even if another one takes its place meanwhile.
    identity = identityOf(opened);
#else
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    identity = fileIdentityOf(path);
#endif
    QByteArray bytes = file.read(limit);
    // An empty array alone could be an empty file or a failed read; the error state tells them
    // apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

ReadOutcome refused(const QString &message)
{
    ReadOutcome out;
    out.message = message;
    return out;
}

QString notASection(const QString &fileName, const QString &why)
{
    return QStringLiteral("El archivo «%1» no es una sección de Sorvelia: %2.").arg(fileName, why);
}

// A text as the file holds it: a JSON number when it is one at its shortest, else the string.
QJsonValue typedValue(const std::string &text)
{
    // The counterpart of Reader::typed(): "4.5" reads as 4.5, whose shortest text is "4.5" again,
    // so it is written as a number. "4.50" would come back as "4.5" and is therefore written as a
    // string.
    const double value = core::readNumber(text);
    // JSON writes a negative zero as 0, which reads back as another text.
    const bool negativeZero = value == 0.0 && std::signbit(value);
    // JSON has no form for an infinity or a NaN, so a text that reads as one also stays a string.
    if (std::isfinite(value) && !negativeZero && shortestText(value) == text)
        return QJsonValue(value);
    return QJsonValue(QString::fromStdString(text));
}

// Where the JSON parser stopped: the byte it could not take. Qt's offset stands just past it,
// except after the end of the document; a file that ends too soon ends after its last blank.
qsizetype faultPosition(const QByteArray &text, const QJsonParseError &error)
{
    // The clamp keeps an offset of 0 from becoming -1, and allows text.size() itself, which means
    // the end of the text.
    const qsizetype at = std::clamp<qsizetype>(
        error.error == QJsonParseError::GarbageAtEnd ? error.offset : error.offset - 1, 0,
        text.size());
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype rest = at;
    while (rest < text.size() && blank(text[rest]))
        ++rest;
    // For the seven bytes of {"a":1 and a line feed, a stop at byte 6 has nothing but the blank
    // after it, so the position becomes 7, the end. With anything else after the blanks the
    // position stays where it was.
    return rest == text.size() ? rest : at;
}

// What the JSON parser stopped at, as a teacher fixing a file by hand reads it. An object or a
// list that goes on where it should close lacks the comma before the next member.
QString parseFault(const QByteArray &text, const QJsonParseError &error)
{
    const qsizetype at = faultPosition(text, error);
    // Looked at before the parser's code, since text with nothing but blanks also reaches here as
    // some parse error and deserves a plainer message.
    if (text.trimmed().isEmpty())
        return QStringLiteral("el archivo está vacío");
    // The position may be the end of the text, where there is no byte to read; the zero stands for
    // that.
    const char next = at < text.size() ? text[at] : '\0';
    // In {"a":1 "b":2} the parser stops at the quote of "b", so a comma is missing. At the end of
    // the text, or at a closing bracket of either sort, it is the closing sign that is missing.
    const bool anotherMember = next != '\0' && next != '}' && next != ']';
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
        return anotherMember ? QStringLiteral("falta una coma")
                             : QStringLiteral("falta la llave «}» que cierra un objeto");
    case QJsonParseError::UnterminatedArray:
        return anotherMember ? QStringLiteral("falta una coma")
                             : QStringLiteral("falta el corchete «]» que cierra una lista");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("faltan los dos puntos «:» después de una clave");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("falta una coma");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("hay un valor no válido");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("el texto termina en medio de un número");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("hay un número no válido");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("hay una secuencia de escape no válida en un texto");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("hay un texto que no está en UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("faltan las comillas que cierran un texto");
    case QJsonParseError::MissingObject:
        return QStringLiteral("falta una clave después de una coma");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("hay demasiados niveles de objetos y listas");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("el documento es demasiado grande");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("sobra texto después del final");
    // Leaves the switch for the general message at the end, as does a code that has no case here.
    case QJsonParseError::NoError:
        break;
    }
    return QStringLiteral("no es un texto JSON válido");
}

// A byte position as the line and column an editor shows, both from 1; a column counts
// characters, not the bytes of their UTF-8 form.
std::pair<int, int> lineAndColumn(const QByteArray &text, qsizetype position)
{
    int line = 1, column = 1;
    for (qsizetype i = 0; i < position && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a character and are not counted. In "año" the ñ
            // takes two bytes, so the o at byte 3 is in column 3.
            ++column;
        }
    }
    return {line, column};
}

} // namespace

FileIdentity fileIdentityOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    // stat() follows symbolic links, so the identity is that of the file they lead to. When it
    // fails for whatever reason, the result is an identity with nothing filled in.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return identityOf(info);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    FileIdentity identity;
    identity.exists = true;
    identity.size = info.size();
    // Milliseconds brought to the unit of the other branch. The device and the inode are left at
    // their defaults here.
    identity.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return identity;
#endif
}

QString shownPath(const QString &path)
{
#ifdef Q_OS_LINUX
    // On Linux such a path is a link to a file that is already open, and its last part is a bare
    // descriptor number, which would tell a reader of the messages nothing. Without a readable
    // target the path is shown as it is.
    if (path.startsWith(QLatin1String("/proc/self/fd/"))) {
        const QString target = QFileInfo(path).symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
#endif
    return path;
}

QString shownFileName(const QString &path)
{
    const QString shown = shownPath(path);
    const QString name = QFileInfo(shown).fileName();
    // A path that ends in a slash has no file name; the whole path is then shown instead of an
    // empty name.
    return name.isEmpty() ? shown : name;
}

ReadOutcome parseSectionFile(const QByteArray &bytes, const QString &fileName)
{
    // A file of exactly the limit passes. readSectionFile() hands over at most one byte more than
    // that, which is enough to be refused here.
    if (bytes.size() > kMaxFileBytes)
        return refused(notASection(fileName, QStringLiteral("es demasiado grande")));
    // Lines and columns of a fault are counted in this copy, after the mark is taken off, so the
    // first character an editor shows is in column 1.
    QByteArray text = bytes;
    // Editors on Windows start UTF-8 files with a byte-order mark.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(text, faultPosition(text, error));
        return refused(
            QStringLiteral("El archivo «%1» no se puede abrir: línea %2, columna %3: %4.")
                .arg(fileName)
                .arg(line)
                .arg(column)
                .arg(parseFault(text, error)));
    }
    if (!document.isObject())
        return refused(notASection(fileName, QStringLiteral("no es un objeto JSON")));
    const QJsonObject root = document.object();

    // The version first: a newer file may have keys this program does not know.
    const QJsonValue versionValue = root.value(QStringLiteral("sorvelia"));
    if (versionValue.isUndefined())
        return refused(notASection(fileName, QStringLiteral("falta la clave \"sorvelia\"")));
    // The version must be a JSON number: the string "1" is refused like a fraction or a zero.
    const std::optional<int> version = wholeNumber(versionValue);
    if (!version || *version < 1)
        return refused(notASection(
            fileName, QStringLiteral("\"sorvelia\" debe ser el número de formato, como 1")));
    // Refused before the Reader sees the file, which would otherwise complain of an unknown key
    // instead of naming the newer format.
    if (*version > kFormatVersion)
        return refused(QStringLiteral("El archivo «%1» es de una versión más nueva de Sorvelia "
                                      "(formato %2); esta versión abre hasta el formato %3.")
                           .arg(fileName)
                           .arg(*version)
                           .arg(kFormatVersion));

    // One Reader for each file, since nothing sets its fault and its tooMany back.
    Reader reader;
    ReadOutcome out;
    out.record = reader.read(root);
    // The identity is not filled in here, as bytes alone have none; readSectionFile() adds it.
    if (out.record)
        return out;
    // Must come before the general message: in this case the Reader has left its fault empty.
    if (reader.tooMany > 0)
        return refused(QStringLiteral("El archivo «%1» tiene %2 componentes; la tabla de "
                                      "componentes admite hasta %3.")
                           .arg(fileName)
                           .arg(reader.tooMany)
                           .arg(core::SectionList::kMaxComponents));
    return refused(notASection(fileName, reader.fault));
}

ReadOutcome readSectionFile(const QString &path)
{
    const QString name = nameOf(path);
    FileIdentity identity;
    // One byte more than the limit tells a file that is too large without reading all of it.
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes + 1, identity);
    if (!bytes)
        return refused(QStringLiteral("No se puede leer el archivo «%1».").arg(name));
    ReadOutcome out = parseSectionFile(*bytes, name);
    // Set whether or not the content was accepted, so the identity is there even for a file that
    // was read and then refused.
    out.identity = identity;
    return out;
}

// Writes what Reader::read() takes back: the keys come from the same tables, and each text is
// stored so that it returns unchanged.
QByteArray sectionFileBytes(const SectionRecord &record)
{
    QJsonObject root;
    root.insert(QStringLiteral("sorvelia"), kFormatVersion);
    QJsonObject table;
    table.insert(QStringLiteral("alto"), typedValue(record.workTableHeight));
    table.insert(QStringLiteral("ancho"), typedValue(record.workTableWidth));
    root.insert(QStringLiteral("mesa"), table);

    QJsonArray components;
    for (const ComponentInputs &c : record.components) {
        QJsonObject object;
        // The button's name, so that a teacher reads the file without the table of codes.
        const std::string_view name = assembly::kindName(c.kind);
        // A kind without a name is written by its number, which component() accepts as well.
        if (name.empty())
            object.insert(QStringLiteral("tipo"), assembly::codeOf(c.kind));
        else
            object.insert(QStringLiteral("tipo"),
                          QString::fromUtf8(name.data(), qsizetype(name.size())));
        // Only the keys of the kind are written. An input left over from another kind would make
        // the file unreadable, since component() refuses keys the kind does not take.
        const KindKeys keys = keysOf(c.kind);
        for (const TextKey &k : keys.texts)
            object.insert(QLatin1String(k.name), typedValue(c.*k.field));
        // Only ticked boxes are written; a missing key already stands for the other case.
        for (const FlagKey &k : keys.flags)
            if (c.*k.field)
                object.insert(QLatin1String(k.name), true);
        components.append(object);
    }
    root.insert(QStringLiteral("componentes"), components);

    // Written even when it is empty, although the reader does without it.
    QJsonArray edits;
    for (const assembly::EditedIxy &e : record.editedIxy) {
        QJsonObject object;
        object.insert(QStringLiteral("fila"), e.row);
        object.insert(QStringLiteral("ixy"), typedValue(e.typed));
        edits.append(object);
    }
    root.insert(QStringLiteral("ixyEditados"), edits);
    // Depends on whether loads were given, not on their values: loads of zero are written too, so
    // that they stay distinct from a section without loads.
    if (record.loads) {
        QJsonObject loads;
        loads.insert(QStringLiteral("N"), record.loads->n);
        loads.insert(QStringLiteral("Mx"), record.loads->mx);
        loads.insert(QStringLiteral("My"), record.loads->my);
        root.insert(QStringLiteral("cargas"), loads);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool writeSectionFile(const QString &path, const SectionRecord &record)
{
    return platform::writeWholeFile(path, sectionFileBytes(record));
}

OpenOutcome openSectionFile(const QString &path, assembly::Workspace &ws,
                            const catalogue::TableSource &tableFolder,
                            assembly::DrawingSurface &surface)
{
    OpenOutcome out;
    const ReadOutcome read = readSectionFile(path);
    // Returns before the workspace or the drawing is touched, so a file that cannot be read leaves
    // the present section as it is.
    if (!read.record) {
        out.message = read.message;
        return out;
    }
    out.identity = read.identity;
    // A file can be well formed and still fail here, when its components are placed again. The
    // replay's own message then follows the file's name in the one shown.
    out.replay = assembly::replaySection(ws, *read.record, tableFolder, surface);
    out.opened = out.replay.replayed;
    if (!out.opened)
        out.message = QStringLiteral("El archivo «%1» no se puede abrir. %2")
                          .arg(nameOf(path), QString::fromStdString(out.replay.message));
    return out;
}

} // namespace sorvelia::document
