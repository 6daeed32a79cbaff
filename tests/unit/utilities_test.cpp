#include "frame/utilities.h"

#include <gmock/gmock.h>

#include <set>

#include "base/error.h"

namespace quillmar::test {
namespace {

// Enough for the generator to be seeded anew on the way, and for no value to be missed by chance.
constexpr int kDraws = 2500;

TEST(RandomTest, ReachesBothBoundsAndNothingBeyond) {
    std::set<double> numbers;
    for (int i = 0; i < kDraws; ++i) numbers.insert(RandomInRange(-2, 1));
    EXPECT_THAT(numbers, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(RandomInRange(5, 5), 5);
}

TEST(RandomTest, RefusesARangeBeyond32Bits) {
    EXPECT_THROW(RandomInRange(5, INT32_MAX), FrameError);
    EXPECT_THROW(RandomInRange(INT32_MIN, -1), FrameError);
    EXPECT_LT(RandomInRange(INT32_MIN, -2), -1);
}

TEST(RandomTest, SpellsTwoToFourSmallLetters) {
    std::set<std::size_t> lengths;
    std::set<char16_t> letters;
    for (int i = 0; i < kDraws; ++i) {
        const Text text = RandomLowercaseString();
        lengths.insert(text.size());
        letters.insert(text.begin(), text.end());
    }
    EXPECT_THAT(lengths, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(Text(letters.begin(), letters.end()), u"abcdefghijklmnopqrstuvwxyz");
}

TEST(MD5Test, DigestsOneBytePerCharacter) {
    const std::pair<Text, TextView> cases[] = {
        {u"", u"d41d8cd98f00b204e9800998ecf8427e"},
        {u"abc", u"900150983cd24fb0d6963f7d28e17f72"},
        {u"caf\u00E9", u"961f50f6282239d09e48f812c1ca7276"},
        // The lengths at which the padding needs another block, and the longest message.
        {Text(55, u'a'), u"ef1772b6dff9a122358552954ad0df65"},
        {Text(56, u'a'), u"3b0c8ac703f828b04c6c197006d17218"},
        {Text(64, u'a'), u"014842d480b571495a4a0363793f7367"},
        {Text(32767, u'a'), u"f92977ca3046643f0e26dbcf945ec7df"},
    };
    for (const auto& [message, digest] : cases) EXPECT_EQ(clsMD5::CalculateMD5(message), digest) << message.size();
}

TEST(MD5Test, RefusesADoubleByteCharacterAndAnOverlongMessage) {
    EXPECT_THROW(clsMD5::CalculateMD5(u"\u3042"), FrameError);
    EXPECT_THROW(clsMD5::CalculateMD5(Text(32'768, u'a')), FrameError);
}

}  // namespace
}  // namespace quillmar::test
