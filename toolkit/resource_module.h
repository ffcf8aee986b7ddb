// A program module's resources: dialog templates, bitmaps, icons and strings,
// built into the program. The module handle of the application names one.
#pragma once

#include "toolkit/dialog_template.h"

#include <QImage>

#include <string>
#include <string_view>

namespace tavro::tk {

class ResourceModule {
  public:
    virtual ~ResourceModule() = default;

    // nullptr for an unknown id.
    [[nodiscard]] virtual const DialogTemplate* FindDialog(int id) const = 0;
    // A null image for an unknown name or number.
    [[nodiscard]] virtual QImage LoadBitmap(std::string_view name) const = 0;
    [[nodiscard]] virtual QImage LoadBitmap(int id) const = 0;
    // The large (32 x 32) or the small (16 x 16) image of an icon.
    [[nodiscard]] virtual QImage LoadIcon(int id, bool large) const = 0;
    // The same pictures drawn at twice the size, with twice the pixels along
    // each side, for screens with more than one device pixel to a pixel of the
    // window. A null image where the module has none: the picture above is
    // then drawn there.
    [[nodiscard]] virtual QImage LoadDoubleSizeBitmap(std::string_view) const { return {}; }
    [[nodiscard]] virtual QImage LoadDoubleSizeBitmap(int) const { return {}; }
    [[nodiscard]] virtual QImage LoadDoubleSizeIcon(int, bool) const { return {}; }
    // Windows-1252 text; empty for an unknown id.
    [[nodiscard]] virtual std::string LoadString(int id) const = 0;
};

// The handle of a module, as the application and the dialogs pass it around.
using HINSTANCE = const ResourceModule*;
// A window's icon: the picture itself, light to copy.
using HICON = QImage;

} // namespace tavro::tk
