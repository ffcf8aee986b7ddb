#include "toolkit/desktop_scale.h"

#include "toolkit/platform_choice.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tavro::tk {
namespace {

// The variables through which Qt takes a scale from the user.
constexpr const char* kQtScaleVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"};

bool QtScaleNamed() {
    for (const char* variable : kQtScaleVariables) {
        if (qEnvironmentVariableIsSet(variable)) {
            return true;
        }
    }
    return false;
}

// A whole scale of 2 or more, or nothing.
std::optional<int> ScaleAboveOne(const QString& text) {
    bool ok = false;
    const int scale = text.trimmed().toInt(&ok);
    return ok && scale >= 2 ? std::optional<int>(scale) : std::nullopt;
}

// The X resources of the display's first screen, as Qt's X11 platform reads
// them; empty where the display does not answer.
QString XResourcesNow() {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int index = 0; index < screenNumber && screens.rem > 0; ++index) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return {};
    }
    // Up to 4 MB of resources, far more than a desktop sets.
    constexpr uint32_t kLongs = 1U << 20;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection.get(), 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, kLongs);
    const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
        xcb_get_property_reply(connection.get(), cookie, nullptr), &std::free);
    if (!reply || reply->format != 8) {
        return {};
    }
    return QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
}

// mutter's legacy-ui-scaling-factor: the scale of X programs, which is 1
// where mutter scales them itself (its logical layout) and the monitor's
// whole scale otherwise. 1 where GNOME does not answer.
int GnomeScaleNow() {
    constexpr int kPatienceMs = 5000;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.DisplayConfig"),
        QStringLiteral("/org/gnome/Mutter/DisplayConfig"),
        QStringLiteral("org.gnome.Mutter.DisplayConfig"), QStringLiteral("GetCurrentState"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kPatienceMs);
    const QList<QVariant> arguments = reply.arguments();
    // (serial, monitors, logical monitors, properties)
    constexpr int kPropertiesIndex = 3;
    if (reply.type() != QDBusMessage::ReplyMessage || arguments.size() <= kPropertiesIndex ||
        !arguments[kPropertiesIndex].canConvert<QDBusArgument>()) {
        return 1;
    }
    // Read as a map only what is one: Qt stops the program on any other shape.
    const auto argument = arguments[kPropertiesIndex].value<QDBusArgument>();
    if (argument.currentSignature() != QStringLiteral("a{sv}")) {
        return 1;
    }
    const auto properties = qdbus_cast<QVariantMap>(argument);
    bool ok = false;
    const int scale = properties.value(QStringLiteral("legacy-ui-scaling-factor")).toInt(&ok);
    return ok && scale >= 1 ? scale : 1;
}

} // namespace

std::optional<QString> ChosenScaleFactor(const XwaylandScaleFacts& facts) {
    if (!facts.throughXwayland || facts.qtScaleNamed) {
        return std::nullopt;
    }
    // GDK_SCALE is the user's word for X programs; Xft.dpi, set, is what Qt
    // scales by itself, and a factor on top would scale twice.
    if (!facts.gdkScale.isEmpty()) {
        const std::optional<int> scale = ScaleAboveOne(facts.gdkScale);
        return scale ? std::optional<QString>(QString::number(*scale)) : std::nullopt;
    }
    if (facts.xftDpi && facts.xftDpi()) {
        return std::nullopt;
    }
    const int scale = facts.gnomeScale ? facts.gnomeScale() : 1;
    return scale >= 2 ? std::optional<QString>(QString::number(scale)) : std::nullopt;
}

XwaylandScaleFacts XwaylandScaleFactsNow() {
    return {.throughXwayland = ChosenPlatform(SessionEnvironmentNow()).has_value(),
            .qtScaleNamed = QtScaleNamed(),
            .gdkScale = qEnvironmentVariable("GDK_SCALE"),
            .xftDpi = [] { return XftDpiIn(XResourcesNow()); },
            .gnomeScale = &GnomeScaleNow};
}

std::optional<int> XftDpiIn(const QString& resources) {
    // Qt takes the name with its tab, as xrdb writes it, and the last number wins.
    const QString key = QStringLiteral("Xft.dpi:\t");
    std::optional<int> dpi;
    for (const QString& line : resources.split(QLatin1Char('\n'))) {
        if (line.startsWith(key)) {
            bool ok = false;
            const int value = line.mid(key.size()).trimmed().toInt(&ok);
            if (ok) {
                dpi = value > 0 ? std::optional<int>(value) : std::nullopt;
            }
        }
    }
    return dpi;
}

} // namespace tavro::tk
