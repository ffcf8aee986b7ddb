// Speech through the desktop's speech service, speech-dispatcher, which a
// screen reader speaks through too: the program's words and the reader's
// wait in one queue there instead of sounding at the same time, and each
// utterance carries its own language, so the number is said in the voice of
// the language it is asked in.
#pragma once

#include "engine/result.h"
#include "learn/reader_speech.h"
#include "learn/speaker.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavro::learn {

// Where an utterance goes in the service's queue.
enum class Urgency {
    // After whatever is being said or waits, the reader's included.
    Queued,
    // Before everything but what was said first already: it cuts off the
    // reader's speech, and what the reader sends meanwhile waits behind it.
    First,
    // As First, until Interrupt(): a verdict, which the learner's next key
    // cuts short.
    Interruptible,
};

class DesktopVoice : public Speaker {
  public:
    // Says the number in its language's voice, queued behind what is said
    // (a Speaker's Speak is Say(language, digits, Urgency::Queued)).
    virtual void SayNumber(int language, std::string_view digits, Urgency urgency) = 0;
    // The same for the words the window shows (Windows-1252), said as
    // written (a Speaker's SpeakWords queues them).
    virtual void SayNumberWords(int language, std::string_view words, Urgency urgency) = 0;
    // Says UTF-8 text in the language of the BCP 47 tag ("en-US").
    virtual void SayText(std::string_view text, std::string_view languageTag, Urgency urgency) = 0;
    // Ends what was said Interruptible and still sounds or waits, and says at
    // once what was asked after it and has not begun; nothing where all of
    // it has been said.
    virtual void Interrupt() = 0;
    // Speaks as the screen reader speaks: its rate, pitch and volume, the
    // speaking speed (SetRate) then a step from the reader's rate; a value
    // the reader leaves to the service is left to it here too.
    virtual void FollowReader(const ReaderSpeech& reader) = 0;
};

// The language as speech-dispatcher is told it: eSpeak NG's variety, as
// Speak each number uses it ("en-US", "de", "pt-PT"); empty outside the
// table.
std::string DesktopLanguageTag(int language);

// Says the question in its language's voice, from its digits or its words
// as a Speaker says it (learn/speaker.h).
void SayQuestion(DesktopVoice& voice, const Question& question, Urgency urgency);

// speech-dispatcher's rate (-100 to 100) for a speaking speed (-1 slow,
// 0 normal, 1 fast), the same speeds as eSpeak NG's own words per minute.
int DesktopRate(int rate);

// A connection to the running speech-dispatcher, through libspeechd loaded on
// first use (a run that never asks maps none of it). The service is not
// started where none runs: a failure then, and the reader reads as without
// the program's voice. Everything said goes out on a worker of its own, in
// the order asked, so asking never waits for the service.
Result<std::unique_ptr<DesktopVoice>> OpenDesktopVoice();

} // namespace tavro::learn
