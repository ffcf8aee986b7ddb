// Drives the program's modal loops from a test: each step waits until its
// condition holds, then acts, while the dialogs and message boxes run as
// they do for a user. A step that never comes closes every window, so the
// test fails instead of waiting for a person.
#pragma once

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tavro::test {

class UiScript {
  public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    UiScript();
    ~UiScript();
    UiScript(const UiScript&) = delete;
    UiScript& operator=(const UiScript&) = delete;

    // Adds a step: once `until` holds, `act` runs.
    UiScript& Then(std::string name, Condition until, Action act);
    // Adds a step that waits this long before the next one, so that the
    // window system can show the last paint.
    UiScript& Wait(std::chrono::milliseconds duration);
    // Starts polling; the steps run inside whatever modal loop comes next.
    void Start();
    // Whether every step ran.
    [[nodiscard]] bool Finished() const { return next_ == steps_.size(); }

  private:
    struct Step {
        std::string name;
        Condition until;
        Action act;
    };

    void Poll();
    void GiveTheFocusBack();
    void RefuseUnexpectedWindows();
    void Unwind();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer poller_;
    std::chrono::steady_clock::time_point waitingSince_;
    bool stalled_ = false;
    // The quiz dialog's title: the one window that may stay after the steps.
    const QString mainTitle_ = QStringLiteral("Tavro 2.0 ");
};

} // namespace tavro::test
