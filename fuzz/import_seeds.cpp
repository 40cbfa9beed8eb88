// The seeds of the import target's corpus: real lines of every section, and
// the lines that are hard on the parser (long, cut short, damaged).
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"

namespace {

// Rows of comma-separated numbers with no comma before the first. The numbers run up to 299, so
// some are too large for a byte: row 8 begins with 8 * 37 = 296, and its next number is 307 % 300
// = 7.
std::string Picture(int lines, int numbers) {
    std::string s;
    for (int l = 0; l < lines; ++l) {
        for (int m = 0; m < numbers; ++m)
            s += (m ? "," : "") + std::to_string((l * 37 + m * 11) % 300);
        s += "\r\n";
    }
    return s;
}

std::vector<std::string> Texts() {
    std::string codes;
    // Each code brings its own comma, so the list can follow the climb of the course line
    // directly.
    for (int i = 1; i <= 40; ++i) codes += "," + std::to_string(i);
    // A literal is split where a hex escape meets a letter that is also a hex digit: unsplit, \xE4
    // would take in the "d" after it.
    return {
        "*RutB24\r\nABC,Ett stort tr\xE4"
        "d,3\r\n" +
            Picture(27, 16) + "*Kontroller\r\n31,ABC,2.3\r\n",
        "*Rutbeskr\r\nOLD,gammal,2\r\n" + Picture(9, 14) + "*Kontroller\r\n1,old,xyz\r\n",
        "*Kontroller\r\n31,a,b,c,d,e,f,g,h,100,-200\r\n32,,,,,\r\n   ,x\r\n",
        "*Banor\r\nA40,5000,120" + codes + "\r\nB,1000,10,7,a1,1000,   ,31\r\nC,1,1,,5\r\n",
        "; kommentar\r\n*Bas\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n*Kontroller\r\n31\r\n",
        "*Etapp=3\r\n*Maxdag=99999\r\n*Klasser\r\nx\r\n*Resultat\r\ny\r\n",
        "*banor extra\nD," + std::string(300, '9') + ",-" + std::string(30, '9') + "\n*Okand\n",
        "*RutB24\nCUT,x,1\n" + Picture(10, 16) +
            "*Banor\nE,1,1\n\x1A"
            "efter\n",
        "*Kontroller\r\n\x86\x94\x8F,\x84\xFF\x01,\x99\r" + std::string(400, ',') + "\n",
        "data\n*RutB24\n*RutB24\n" + Picture(3, 40) + "\r\r\n*Banor\n,,,\n",
    };
}

}  // namespace

// The file number is ignored.
std::vector<std::vector<uint8_t>> FuzzSeeds(int) {
    std::vector<std::vector<uint8_t>> seeds;
    for (const std::string& t : Texts()) seeds.emplace_back(t.begin(), t.end());
    return seeds;
}
