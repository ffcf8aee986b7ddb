#include "res/module.h"

#include "res/dialogs.h"
#include "res/pictures.h"
#include "res/resource.h"

namespace tavro::res {
namespace {

class ProgramResources final : public tk::ResourceModule {
  public:
    [[nodiscard]] const tk::DialogTemplate* FindDialog(int id) const override {
        for (const tk::DialogTemplate* dialog : {&QuizDialog, &AboutDialog}) {
            if (dialog->id == id) {
                return dialog;
            }
        }
        return nullptr;
    }

    [[nodiscard]] QImage LoadBitmap(std::string_view name) const override {
        return BitmapByName(name);
    }

    [[nodiscard]] QImage LoadBitmap(int id) const override { return BitmapById(id); }

    [[nodiscard]] QImage LoadIcon(int id, bool large) const override {
        return id == IDI_QUIZ ? IconImage(large) : QImage();
    }

    [[nodiscard]] QImage LoadDoubleSizeBitmap(std::string_view name) const override {
        return BitmapByName(name, 2);
    }

    [[nodiscard]] QImage LoadDoubleSizeBitmap(int id) const override { return BitmapById(id, 2); }

    [[nodiscard]] QImage LoadDoubleSizeIcon(int id, bool large) const override {
        return id == IDI_QUIZ ? IconImage(large, 2) : QImage();
    }

    [[nodiscard]] std::string LoadString(int id) const override {
        return id == IDS_ABOUT ? std::string(kAboutItem) : "";
    }
};

} // namespace

const tk::ResourceModule& ProgramModule() {
    static const ProgramResources resources;
    return resources;
}

} // namespace tavro::res
