// The program's own resources, passed on one by one, for tests that change
// one of them. The double-size pictures are left out, as in a module that
// has none.
#pragma once

#include "res/module.h"
#include "toolkit/resource_module.h"

#include <string>
#include <string_view>

namespace tavro::test {

class ProgramResources : public tk::ResourceModule {
  public:
    [[nodiscard]] const tk::DialogTemplate* FindDialog(int id) const override {
        return real_.FindDialog(id);
    }
    [[nodiscard]] QImage LoadBitmap(std::string_view name) const override {
        return real_.LoadBitmap(name);
    }
    [[nodiscard]] QImage LoadBitmap(int id) const override { return real_.LoadBitmap(id); }
    [[nodiscard]] QImage LoadIcon(int id, bool large) const override {
        return real_.LoadIcon(id, large);
    }
    [[nodiscard]] std::string LoadString(int id) const override { return real_.LoadString(id); }

  private:
    const tk::ResourceModule& real_ = res::ProgramModule();
};

} // namespace tavro::test
