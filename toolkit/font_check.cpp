#include "toolkit/font_check.h"

#include <QFont>
#include <QFontInfo>
#include <QString>

namespace tavro::tk {
namespace {

struct Face {
    const char* asked;
    const char* sameWidths; // the free face with the same metrics
    const char* package;    // the Debian package that has it
};

// Every face the program asks for ("MS Sans Serif" is shown as Arial).
constexpr Face kFaces[] = {{"Arial", "Liberation Sans", "fonts-liberation2"}};

} // namespace

std::optional<std::string> FontWarning() {
    for (const Face& face : kFaces) {
        const QString shown = QFontInfo(QFont(QString::fromLatin1(face.asked))).family();
        if (shown == QLatin1String(face.asked) || shown == QLatin1String(face.sameWidths)) {
            continue;
        }
        const std::string standIn =
            shown.isEmpty() ? std::string("no face") : "\"" + shown.toStdString() + "\"";
        return "Tavro: " + standIn + " stands in for " + face.asked + ", with other widths, so " +
               "some texts will be cut or run over; install " + face.package + " (" +
               face.sameWidths + ").\n";
    }
    return std::nullopt;
}

} // namespace tavro::tk
