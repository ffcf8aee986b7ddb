// Something that says a number aloud: the sound output, or a test's fake.
#pragma once

#include <string_view>

namespace tavro::learn {

class Speaker {
  public:
    virtual ~Speaker() = default;

    // Starts saying the number of the digit text in the language's voice
    // (0 to 7, in the quiz's order) and returns at once. Whatever it was
    // still saying is cut off.
    virtual void Speak(int language, std::string_view digits) = 0;
    // Stops speaking now.
    virtual void Stop() = 0;
    // The speed of the numbers said from now on: -1 slow, 0 the voice's
    // own, 1 fast.
    virtual void SetRate(int rate) = 0;
};

} // namespace tavro::learn
