// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the input into a run of steps that a user, the settings window and the clocks could
// take, and takes them on a quiz that checks after each one what must always hold.
#include "checkedquiz.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Reads the input front to back; past its end everything reads as zero.
class StepReader
{
public:
    StepReader(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t word()
    {
        const uint16_t high = byte();
        return static_cast<uint16_t>(high << 8 | byte());
    }
    // A length byte, then that many bytes (fewer where the input ends).
    std::string text()
    {
        const size_t length = std::min<size_t>(byte(), size_ - std::min(at_, size_));
        const std::string result(reinterpret_cast<const char *>(data_ + at_), length);
        at_ += length;
        return result;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

enum class Step {
    Choose,
    QuestionType,
    HintMode,
    StartPractice,
    StartQuiz,
    Draw,
    Hint,
    AnswerRight,
    Answer,
    PassTime,
    WallClock,
    DaylightSaving,
    Monotonic,
};
constexpr int stepKinds = static_cast<int>(Step::Monotonic) + 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::vector<SettingsChoice> choices = SettingsChoice::all();
    StepReader input(data, size);
    CheckedQuiz quiz;
    quiz.dismissalTime = [&input] { return input.byte() / 4.0; };
    while (!input.done()) {
        switch (static_cast<Step>(input.byte() % stepKinds)) {
        case Step::Choose: quiz.choose(choices[input.byte() % choices.size()]); break;
        case Step::QuestionType: quiz.setQuestionType(input.text()); break;
        case Step::HintMode: quiz.setHintMode(input.text()); break;
        case Step::StartPractice: quiz.startPractice(); break;
        case Step::StartQuiz: quiz.startQuiz(); break;
        case Step::Draw: quiz.draw(); break;
        case Step::Hint: quiz.hint(); break;
        case Step::AnswerRight: quiz.answerRight(); break;
        case Step::Answer: quiz.answer(input.text()); break;
        // Up to about an hour and eight minutes at a time, in sixteenths of a second.
        case Step::PassTime: quiz.passTime(input.word() / 16.0); break;
        // Set either way by up to about eighteen hours, across midnight too.
        case Step::WallClock: quiz.stepWallClock(static_cast<int16_t>(input.word()) * 2.0); break;
        case Step::DaylightSaving: quiz.stepWallClock(input.byte() % 2 ? 3600 : -3600); break;
        case Step::Monotonic:
            quiz.stepMonotonic(static_cast<int16_t>(input.word()) / 16.0);
            break;
        }
    }
    return 0;
}
