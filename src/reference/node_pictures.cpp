// The pictures of the reference tree's node kinds: 16 by 16 pixels, drawn
// for this program, kept as XPM text.
#include "reference/reference_tree.h"

namespace corvane::reference {

namespace {

// One picture per NodePicture, in its order.
const std::vector<std::vector<const char*>> kPictures = {
    // book
    {"16 16 4 1",        ". c None",         "k c #203060",      "b c #3A6FC4",      "w c #FFFFFF",
     "................", "...kkkkkkkkkk...", "...kkbbbbbbbk...", "...kkbbbbbbbk...", "...kkbwwwwwbk...",
     "...kkbbbbbbbk...", "...kkbwwwwwbk...", "...kkbbbbbbbk...", "...kkbbbbbbbk...", "...kkbbbbbbbk...",
     "...kkbbbbbbbk...", "...kkbbbbbbbk...", "...kkbbbbbbbk...", "...kkwwwwwwww...", "...kkkkkkkkkk...",
     "................"},
    // folder
    {"16 16 4 1",        ". c None",         "k c #8A6A10",      "y c #F2C94C",      "l c #FBE7A1",
     "................", "................", ".kkkkkk.........", ".kyyyyk.........", ".kkkkkkkkkkkkkk.",
     ".kllllllllllllk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.",
     ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.", "................",
     "................"},
    // tag
    {"16 16 3 1",        ". c None",         "o c #E07020",      "k c #404040",      "................",
     "................", "................", ".........k......", ".....o...ko.....", "....o...k..o....",
     "...o....k...o...", "..o.....k....o..", "..o....k.....o..", "...o...k....o...", "....o..k...o....",
     ".....ok...o.....", "......k.........", "................", "................", "................"},
    // property
    {"16 16 4 1",        ". c None",         "k c #1F4E8C",      "b c #5B9BD5",      "w c #FFFFFF",
     "................", "................", "................", "...kkkkkkkkkk...", "...kbbbbbbbbk...",
     "...kbbbbbbbbk...", "...kbbbbbbbbk...", "...kbwwwwwwbk...", "...kbwwwwwwbk...", "...kbbbbbbbbk...",
     "...kbbbbbbbbk...", "...kbbbbbbbbk...", "...kkkkkkkkkk...", "................", "................",
     "................"},
    // value
    {"16 16 3 1",        ". c None",         "g c #52B043",      "k c #2C6E22",      "................",
     "................", "................", "......kkkk......", ".....kggggk.....", "....kggggggk....",
     "...kggggggggk...", "...kggggggggk...", "...kggggggggk...", "...kggggggggk...", "....kggggggk....",
     ".....kggggk.....", "......kkkk......", "................", "................", "................"},
    // event
    {"16 16 2 1", ". c None", "y c #F0A000", "................", ".........y......", "........yy......",
     ".......yy.......", "......yy........", ".....yy.........", "....yyyyyyy.....", "........yy......",
     ".......yy.......", "......yy........", ".....yy.........", "....yy..........", "....y...........",
     "...y............", "................", "................"},
    // method
    {"16 16 3 1",        ". c None",         "p c #9B59B6",      "k c #5B2C6F",      "................",
     "................", ".......kk.......", "......kppk......", ".....kppppk.....", "....kppppppk....",
     "...kppppppppk...", "..kppppppppppk..", "..kppppppppppk..", "...kppppppppk...", "....kppppppk....",
     ".....kppppk.....", "......kppk......", ".......kk.......", "................", "................"},
    // object
    {"16 16 3 1",        ". c None",         "k c #0E5E5E",      "t c #2BB5B5",      "................",
     "................", "................", "..kkkkkkkkkkkk..", "..kttttttttttk..", "..kttttttttttk..",
     "..kkkkkkkkkkkk..", "..kttttttttttk..", "..kttttttttttk..", "..kttttttttttk..", "..kttttttttttk..",
     "..kttttttttttk..", "..kttttttttttk..", "..kkkkkkkkkkkk..", "................", "................"},
    // heading
    {"16 16 3 1",        ". c None",         "k c #505050",      "m c #A0A0A0",      "................",
     "................", "................", "..kk..kkkkkkkk..", "......mmmmmmmm..", "................",
     "................", "..kk..kkkkkkkk..", "......mmmmmmmm..", "................", "................",
     "..kk..kkkkkkkk..", "......mmmmmmmm..", "................", "................", "................"},
    // member
    {"16 16 3 1",        ". c None",         "c c #1E90C8",      "k c #0B3C5D",      "................",
     "................", "................", "......cccc......", "....cccccccc....", "....cc....cc....",
     "...cc..kk..cc...", "...cc.kkkk.cc...", "...cc.kkkk.cc...", "...cc..kk..cc...", "....cc....cc....",
     "....cccccccc....", "......cccc......", "................", "................", "................"},
    // selector
    {"16 16 2 1", ". c None", "r c #C0392B", "................", "................", ".....r....r.....",
     ".....r....r.....", ".....r....r.....", "..rrrrrrrrrrrr..", ".....r....r.....", ".....r....r.....",
     ".....r....r.....", ".....r....r.....", "..rrrrrrrrrrrr..", ".....r....r.....", ".....r....r.....",
     ".....r....r.....", "................", "................"},
};

}  // namespace

// Joins the rows of each kPictures entry into the text of an XPM file, which is C source declaring
// an array of strings. The position in the result is the picture number: fill_library_tree hands
// the list to the tree, and a node's picture field indexes it. A new kind therefore needs its
// picture at the same place as its value in NodePicture; one put in the middle shifts the picture
// of each kind after it.
std::vector<std::string> node_pictures() {
  std::vector<std::string> out;
  // A picture's rows are its header, its colours and its 16 pixel lines, so their number depends
  // on the colours: the book's header "16 16 4 1" announces 16 by 16 pixels, 4 colours and 1
  // character a pixel, which makes 1 + 4 + 16 = 21 rows, while the event picture with 2 colours
  // has 19. A header that disagrees with the rows below it makes a malformed picture.
  for (const std::vector<const char*>& rows : kPictures) {
    // Readers of the format know it by the opening comment. The array name can be the same in each
    // text because each is a separate string.
    std::string xpm = "/* XPM */\nstatic const char* picture[] = {\n";
    for (size_t i = 0; i < rows.size(); ++i) {
      // Rows go between the quotes without escaping, so they must not hold a double quote or a
      // backslash; keep both out of the pixel characters when adding a colour.
      xpm += '"';
      xpm += rows[i];
      // The last row closes the array and the others end with a comma: of 21 rows, those with i
      // from 0 to 19 get the comma and i = 20 gets the brace. An entry without rows would not get
      // here and would leave the array open, so each entry needs at least its header.
      xpm += i + 1 < rows.size() ? "\",\n" : "\"};\n";
    }
    // The text is built anew for each picture, so moving it out leaves nothing behind for the next
    // one.
    out.push_back(std::move(xpm));
  }
  return out;
}

}  // namespace corvane::reference
