// A text of single bytes held in a fixed array that carries its own size.
//
// Every write is bounded by the array: appending past the capacity keeps what
// fits and drops the rest, so no input can make a write land outside it. The
// bytes after the text are kept zero where the text has been cleared, so the
// array always holds a zero-terminated C text as well.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tavro {

template <std::size_t N> class BoundedText {
    static_assert(N >= 1, "room for the terminating zero byte is needed");

  public:
    // Characters it can hold; the last byte is kept for the zero byte.
    static constexpr std::size_t kCapacity = N - 1;

    BoundedText() = default;
    explicit BoundedText(std::string_view text) { Append(text); }

    // Sets every byte of the array to zero.
    void Wipe() {
        bytes_.fill('\0');
        length_ = 0;
    }

    // Empties the text without touching the bytes behind it.
    void Clear() {
        length_ = 0;
        bytes_[0] = '\0';
    }

    void Assign(std::string_view text) {
        Clear();
        Append(text);
    }

    void Append(std::string_view text) {
        const std::size_t count = std::min(text.size(), kCapacity - length_);
        CopyShort(bytes_.data() + length_, text.data(), count);
        length_ += count;
        bytes_[length_] = '\0';
    }

    // Appends the first `size` bytes of a slot of `Slot` readable bytes that
    // are zero after them. Where the whole slot fits, it is copied whole: the
    // zeros land behind the text, where the terminator belongs anyway.
    template <std::size_t Slot> void AppendSlot(const char* slot, std::size_t size) {
        if (size < Slot && kCapacity - length_ >= Slot) {
            std::memcpy(bytes_.data() + length_, slot, Slot);
            length_ += size;
        } else {
            Append(std::string_view(slot, size));
        }
    }

    // A text whose length is known when the program is built: where it fits,
    // a fixed-size copy.
    template <std::size_t Size> void AppendFixed(const char* text) {
        if (kCapacity - length_ >= Size) {
            std::memcpy(bytes_.data() + length_, text, Size);
            length_ += Size;
            bytes_[length_] = '\0';
        } else {
            Append(std::string_view(text, Size));
        }
    }

    void Append(char c) { Append(std::string_view(&c, 1)); }

    void DropLast() {
        if (length_ > 0) {
            bytes_[--length_] = '\0';
        }
    }

    // The first byte may be replaced in place (upper-casing the first letter).
    void SetFirst(char c) {
        if (length_ > 0) {
            bytes_[0] = c;
        }
    }

    [[nodiscard]] std::string_view View() const { return {bytes_.data(), length_}; }
    [[nodiscard]] const char* CStr() const { return bytes_.data(); }
    [[nodiscard]] std::size_t Length() const { return length_; }
    [[nodiscard]] bool Empty() const { return length_ == 0; }
    [[nodiscard]] const std::array<char, N>& Bytes() const { return bytes_; }

    friend bool operator==(const BoundedText& text, std::string_view other) {
        return text.View() == other;
    }

  private:
    // Words are short: copying them in word-sized steps inline beats a call
    // to the library's memcpy, which dominated the speller's time.
    static void CopyShort(char* to, const char* from, std::size_t count) {
        if (count >= 8) {
            for (std::size_t done = 0; done + 8 < count; done += 8) {
                std::memcpy(to + done, from + done, 8);
            }
            std::memcpy(to + count - 8, from + count - 8, 8);
        } else if (count >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + count - 4, from + count - 4, 4);
        } else if (count >= 2) {
            std::memcpy(to, from, 2);
            std::memcpy(to + count - 2, from + count - 2, 2);
        } else if (count == 1) {
            *to = *from;
        }
    }

    std::array<char, N> bytes_{};
    std::size_t length_ = 0;
};

} // namespace tavro
