#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "base/error.h"

namespace quillmar {

/// The number of a record's lines; fails if a count property cannot hold it.
inline std::int16_t LineCount(std::size_t lines) {
    if (std::in_range<std::int16_t>(lines)) return static_cast<std::int16_t>(lines);
    throw FrameError(Concat("Overflow: the record has ", static_cast<std::int64_t>(lines), " lines, and a count holds ",
                            std::numeric_limits<std::int16_t>::max(), " at most."),
                     kRunTimeSource, Overflow().number);
}

/// The storage behind indexed properties. It has no slot until it is sized; sized for n lines it has the slots 0 to n.
/// Callers rely on the spare slot n: they may fill it, and it is never sent.
template <class Line>
class Slots {
public:
    bool Has(std::int16_t index) const { return index >= 0 && index < std::ssize(slots_); }

    /// The slot; fails if there is none at the index.
    Line& At(std::int16_t index) { return slots_[Checked(index)]; }
    const Line& At(std::int16_t index) const { return slots_[Checked(index)]; }

    /// Sizes the storage for `count` lines, all empty.
    void Recreate(std::int16_t count) { slots_ = std::vector<Line>(SizeFor(count)); }

    /// Sizes the storage for `count` lines, keeping what the remaining slots hold.
    void Resize(std::int16_t count) { slots_.resize(SizeFor(count)); }

    /// Empties every slot and keeps their number.
    void EmptySlots() {
        for (Line& slot : slots_) slot = {};
    }

    /// The slots before `count`, for which the storage must have been sized.
    std::span<const Line> First(std::size_t count) const { return std::span(slots_).first(count); }

private:
    std::size_t Checked(std::int16_t index) const {
        if (!Has(index)) throw SubscriptOutOfRange();
        return static_cast<std::size_t>(index);
    }

    static std::size_t SizeFor(std::int16_t count) {
        if (count < 0) throw SubscriptOutOfRange();
        return static_cast<std::size_t>(count) + 1;
    }

    std::vector<Line> slots_;
};

/// Slots together with their count property.
template <class Line>
class Lines {
public:
    std::int16_t Count() const { return count_; }

    Line& At(std::int16_t index) { return slots_.At(index); }
    const Line& At(std::int16_t index) const { return slots_.At(index); }

    /// The lines that are sent.
    std::span<const Line> Counted() const { return slots_.First(count_ > 0 ? static_cast<std::size_t>(count_) : 0); }

    /// Sets the count and empties every slot. A negative count is stored too, and then fails with the slots untouched.
    void Recreate(std::int16_t count) { SetCount(count, &Slots<Line>::Recreate); }

    /// The same, but the slots that remain keep what they hold.
    void Resize(std::int16_t count) { SetCount(count, &Slots<Line>::Resize); }

    /// Sets the count to 0 and leaves the slots as they are.
    void ClearCount() { count_ = 0; }

    void EmptySlots() { slots_.EmptySlots(); }

    /// Replaces the lines with one for each element, which `read(element, line)` copies into an empty slot.
    template <class Elements, class Reader>
    void Replace(const Elements& elements, Reader read) {
        Recreate(LineCount(elements.size()));
        std::int16_t index = 0;
        for (const auto& element : elements) read(element, At(index++));
    }

private:
    void SetCount(std::int16_t count, void (Slots<Line>::*size)(std::int16_t)) {
        if (count < 0) count_ = count;
        (slots_.*size)(count);
        count_ = count;
    }

    std::int16_t count_ = 0;
    Slots<Line> slots_;
};

}  // namespace quillmar
