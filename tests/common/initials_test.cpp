#include "common/initials.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

std::vector<Text> letters(std::string_view s) {
  std::vector<Text> out;
  for (char c : s) out.emplace_back(1, c);
  return out;
}

// 文件声明 w j sh m, 无序列表 w x l b, 外部插件 w b ch j, 1号 (a digit
// first: no initial anywhere), 字体加大 z t j d, 中文 zh w, 视频 sh p,
// 中华人民共和国 zh h r m g h g.
const CandidateList& words() {
  static const CandidateList list(std::vector<Text>{gb("文件声明"), gb("无序列表"), gb("外部插件"), gb("1号"),
                                                    gb("字体加大"), gb("中文"), gb("视频"), gb("中华人民共和国")});
  return list;
}
enum { kWenJian, kWuXu, kWaiBu, kYiHao, kZiTi, kZhongWen, kShiPin, kZhongHua };

TEST(CandidateList, KeepsTheInitialsOfTheLeadingCharacters) {
  const CandidateList& w = words();
  EXPECT_EQ(w.initial(kWenJian, 1), 'w');
  EXPECT_EQ(w.initial(kWenJian, 3), 's' | CandidateList::kTwoLetterInitial);
  EXPECT_EQ(w.initial(kWenJian, 5), 0);  // beyond the word
  EXPECT_EQ(w.initial(kYiHao, 1), 0);    // "1" and half of 号 are no character
  EXPECT_EQ(w.initial(kYiHao, 2), 0);
}

TEST(ScanInitials, FitsLooselyUpToFourLettersAndExactlyFromFive) {
  struct Case {
    const char* typed;
    const char* slots;  // slots 1 to k-1 as left by earlier scans
    std::vector<int> found;
  };
  const Case cases[] = {
      {"w", "", {kWenJian, kWuXu, kWaiBu}},
      // The second character is compared with both typed letters.
      {"wj", "w", {kWenJian}},
      {"z", "", {kZiTi, kZhongWen, kZhongHua}},  // "z" also finds "zh"
      {"s", "", {kShiPin}},
      {"zhrm", "zhr", {kZhongHua}},
      // From the fifth letter a "z" no longer finds "zh".
      {"zhrmg", "zhrm", {}},
      // A stale slot: slot 2 holds "q" from earlier typing, so the second
      // character is compared with it, not with the typed "x".
      {"wxl", "wq", {}},
  };
  for (const Case& c : cases) {
    std::vector<Text> slots = letters(c.slots);
    slots.resize(9);
    EXPECT_EQ(scan_initials(words(), letters(c.typed), slots), c.found) << c.typed;
  }
}

TEST(ScanInitials, SetsTheSlotOnlyWhenSomethingIsFound) {
  std::vector<Text> slots(9);
  scan_initials(words(), letters("w"), slots);
  EXPECT_EQ(slots[0], "w");
  slots[1] = "q";
  EXPECT_TRUE(scan_initials(words(), letters("wk"), slots).empty());
  EXPECT_EQ(slots[1], "q");  // kept from earlier typing
  EXPECT_EQ(scan_initials(words(), letters("wj"), slots), std::vector<int>{kWenJian});
  EXPECT_EQ(slots[1], "j");
  // Ten letters find nothing and touch no slot.
  std::vector<Text> before = slots;
  EXPECT_TRUE(scan_initials(words(), letters("zhrmghgzhr"), slots).empty());
  EXPECT_EQ(slots, before);
}

TEST(ScanInitials, NineLettersStillFindLongWords) {
  const CandidateList list(std::vector<Text>{gb("天地人和风雨雷电火水")});  // t d r h f y l d h sh
  std::vector<Text> slots = letters("tdrhfyld");
  slots.resize(9);
  EXPECT_EQ(scan_initials(list, letters("tdrhfyldh"), slots), std::vector<int>{0});
}

TEST(RefilterInitials, UsesTheTypedLettersWithExactFits) {
  struct Case {
    const char* typed;
    std::vector<int> found;
  };
  const Case cases[] = {
      {"", {}},           {"z", {kZiTi, kZhongWen, kZhongHua}},  // one letter: the initial's first letter
      {"wj", {kWenJian}}, {"zw", {}},                            // from two letters "z" is not "zh"
      {"wjsm", {}},       {"wjsmxxxxx", {}},                     // nine letters find nothing
  };
  for (const Case& c : cases) EXPECT_EQ(refilter_initials(words(), letters(c.typed)), c.found) << c.typed;
}

// Letter p fits character p loosely, for every letter typed.
TEST(WordsByInitials, EveryLetterFitsItsCharacterLoosely) {
  struct Case {
    const char* letters;
    std::vector<int> found;
  };
  const Case cases[] = {
      {"", {}},
      {"w", {kWenJian, kWuXu, kWaiBu}},
      {"wb", {kWaiBu}},
      {"wjs", {kWenJian}},  // "s" stands for "sh"
      {"zw", {kZhongWen}},
      {"zhr", {kZhongHua}},  // three letters, three characters: 中 华 人
      {"zhrmghg", {kZhongHua}},
      {"wjsmx", {}},
      {"Wj", {}},  // capitals are no letters here
      {"zhrmghgaa", {}},
      {"zhrmghgaaa", {}},  // more than nine letters find nothing
  };
  for (const Case& c : cases) EXPECT_EQ(words_by_initials(words(), c.letters), c.found) << c.letters;
}

TEST(WordsWithPrefix, ComparesLeadingBytesWhole) {
  const std::vector<Text> list = {gb("内容"), gb("内容甲"), gb("表格"), gb("内")};
  EXPECT_EQ(words_with_prefix(list, gb("内容")), (std::vector<int>{0, 1}));
  EXPECT_EQ(words_with_prefix(list, ""), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(words_with_prefix(list, gb("格")).empty());
}

}  // namespace
}  // namespace corvane
