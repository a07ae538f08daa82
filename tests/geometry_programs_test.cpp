#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

namespace {

using programs::path;

constexpr const char* kHexagonPositive = "Fatal error: perimeter should be positive and non-zero.";
constexpr const char* kHexagonInvalid = "Fatal error: Invalid input.";

const DialogueCase kHexagonAreaRows[] = {
    DialogueCase{"SideTwo", path("hexagon_area"), "12\n", "perimeter: area is 10.392305", 0},
    DialogueCase{"UnitSide", path("hexagon_area"), "6\n", "perimeter: area is 2.598076", 0},
    DialogueCase{"OrderOfOperations", path("hexagon_area"), "14651\n",
                 "perimeter: area is 15491159.386174", 0},
    DialogueCase{"TrailingText", path("hexagon_area"), "12abc\n", "perimeter: area is 10.392305",
                 0},
    DialogueCase{"EmptyLinesFirst", path("hexagon_area"), "\n\n  \n12\n",
                 "perimeter: area is 10.392305", 0},
    DialogueCase{"NoLineBreakAfterNumber", path("hexagon_area"), "12",
                 "perimeter: area is 10.392305", 0},
    // Only the C library's pow gives a final 216 (x * x gives 208).
    DialogueCase{"SquareByThePowerFunction", path("hexagon_area"), "774892362\n",
                 "perimeter: area is 43334335954667216.000000", 0},
    DialogueCase{"Overflow", path("hexagon_area"), "1e300\n", "perimeter: area is inf", 0},
    // The longest result it can write: 335 bytes, the prompt included.
    DialogueCase{"LongestResult", path("hexagon_area"), "4.99e154\n",
                 "perimeter: area is 179700992973107500252310206846633035151407990166122"
                 "9487311942967585663273285265765605084486522996958296671775532396999281"
                 "2908582017539717045694107835049931860315524272449029819856260351147467"
                 "6070837934750900076977455212670823540509899712157115301544990598732395"
                 "918601378781212109608448487566670923143745372160.000000",
                 0},
    DialogueCase{"Zero", path("hexagon_area"), "0\n", std::string("perimeter: ") + kHexagonPositive,
                 2},
    DialogueCase{"Negative", path("hexagon_area"), "-6\n",
                 std::string("perimeter: ") + kHexagonPositive, 2},
    DialogueCase{"NegativeZero", path("hexagon_area"), "-0\n",
                 std::string("perimeter: ") + kHexagonPositive, 2},
    DialogueCase{"NegativeInfinity", path("hexagon_area"), "-1e999\n",
                 std::string("perimeter: ") + kHexagonPositive, 2},
    DialogueCase{"Letters", path("hexagon_area"), "abc\n",
                 std::string("perimeter: ") + kHexagonInvalid, 1},
    DialogueCase{"EndOfInput", path("hexagon_area"), "",
                 std::string("perimeter: ") + kHexagonInvalid, 1},
    DialogueCase{"NotANumber", path("hexagon_area"), "nan\n",
                 std::string("perimeter: ") + kHexagonInvalid, 1}};
INSTANTIATE_TEST_SUITE_P(HexagonArea, DialogueTest, ::testing::ValuesIn(kHexagonAreaRows),
                         testing_support::RowName());

constexpr const char* kNegativeLeg =
    "One of the sides are negative, make sure that both sides are positive.";
constexpr const char* kHypotenuseInvalid = "Fatal error: invalid input.";

const DialogueCase kHypotenuseRows[] = {
    DialogueCase{"ThreeFour", path("hypotenuse"), "3 4\n", "leg leg: hypotenuse is 5.000000", 0},
    DialogueCase{"UnitLegs", path("hypotenuse"), "1 1\n", "leg leg: hypotenuse is 1.414214", 0},
    DialogueCase{"TwoLines", path("hypotenuse"), "3\n4\n", "leg leg: hypotenuse is 5.000000", 0},
    DialogueCase{"ZeroLegs", path("hypotenuse"), "0 0\n", "leg leg: hypotenuse is 0.000000", 0},
    DialogueCase{"NegativeZeroLegs", path("hypotenuse"), "-0 -0\n",
                 "leg leg: hypotenuse is 0.000000", 0},
    DialogueCase{"SquaresOverflowHypotenuseFits", path("hypotenuse"), "1e154 1e154\n",
                 "leg leg: hypotenuse is 1414213562373095041085428977513403926238461196129822"
                 "8502525586601792447039244082145146453805965665054863590440616343616280130035"
                 "274988521624028007316324352.000000",
                 0},
    // Only the C library's pow gives a final 484 (x * x gives 469).
    DialogueCase{"SquareByThePowerFunction", path("hypotenuse"), "97184232448 100000000\n",
                 "leg leg: hypotenuse is 97184283896.661484", 0},
    DialogueCase{"HypotenuseOverflows", path("hypotenuse"), "1.7e308 1.7e308\n",
                 "leg leg: hypotenuse is inf", 0},
    // The longest result it can write: 339 bytes, the prompt included.
    DialogueCase{"LongestResult", path("hypotenuse"), "1e308 1e308\n",
                 "leg leg: hypotenuse is 14142135623730951304239435806613000299163676845"
                 "6027142302170337739166275459484908758493696174455299702500941325341451"
                 "3721518706587322448048776240017422397026677195998987209211574828239525"
                 "0179730376988872950786544593405810552431481932883612077667494222833560"
                 "3800197528044671513804804099628684024422067689488384.000000",
                 0},
    DialogueCase{"SecondNegative", path("hypotenuse"), "3 -4\n",
                 std::string("leg leg: ") + kNegativeLeg, 1},
    DialogueCase{"FirstNegative", path("hypotenuse"), "-3 4\n",
                 std::string("leg leg: ") + kNegativeLeg, 1},
    DialogueCase{"Letters", path("hypotenuse"), "abc\n",
                 std::string("leg leg: ") + kHypotenuseInvalid, 2},
    DialogueCase{"EndOfInput", path("hypotenuse"), "",
                 std::string("leg leg: ") + kHypotenuseInvalid, 2},
    DialogueCase{"OneLegThenEnd", path("hypotenuse"), "3",
                 std::string("leg leg: ") + kHypotenuseInvalid, 2},
    DialogueCase{"OneLegThenLetters", path("hypotenuse"), "3 abc\n",
                 std::string("leg leg: ") + kHypotenuseInvalid, 2},
    // Unreadable input is refused before any leg is checked.
    DialogueCase{"NegativeThenLetters", path("hypotenuse"), "-3 abc\n",
                 std::string("leg leg: ") + kHypotenuseInvalid, 2}};
INSTANTIATE_TEST_SUITE_P(Hypotenuse, DialogueTest, ::testing::ValuesIn(kHypotenuseRows),
                         testing_support::RowName());

constexpr const char* kSphereInvalid = "Fatal error: invalid input";
constexpr const char* kSphereNegative = "Fatal error: radius should be positive";

const DialogueCase kSphereVolumeRows[] = {
    DialogueCase{"UnitRadius", path("sphere_volume"), "1\n", "radius: volume is 4.188790", 0},
    DialogueCase{"RadiusTwo", path("sphere_volume"), "2\n", "radius: volume is 33.510322", 0},
    DialogueCase{"OrderOfOperations", path("sphere_volume"), "196\n",
                 "radius: volume is 31539646.643386", 0},
    // Only the C library's pow gives a final 6 (r * r * r gives 5).
    DialogueCase{"CubeByThePowerFunction", path("sphere_volume"), "1000.01\n",
                 "radius: volume is 4188915869.749176", 0},
    DialogueCase{"Zero", path("sphere_volume"), "0\n", "radius: volume is 0.000000", 0},
    DialogueCase{"NegativeZero", path("sphere_volume"), "-0\n", "radius: volume is -0.000000", 0},
    DialogueCase{"Overflow", path("sphere_volume"), "1e200\n", "radius: volume is inf", 0},
    // The longest result it can write: 334 bytes, the prompt included.
    DialogueCase{"LongestResult", path("sphere_volume"), "3.49e102\n",
                 "radius: volume is 1780593936708822968298279921469293150591014531367317"
                 "8498559871648243433894616179946230983349141624904758064896400183545487"
                 "7880903169495471747803247407539143810480386108663936860758680479383906"
                 "6554231248748786849383979270053778312095844279338404408433319015346082"
                 "15588145917532089370122072391166167708113829888.000000",
                 0},
    DialogueCase{"Negative", path("sphere_volume"), "-1\n",
                 std::string("radius: ") + kSphereNegative, 2},
    DialogueCase{"Letters", path("sphere_volume"), "abc\n",
                 std::string("radius: ") + kSphereInvalid, 1},
    DialogueCase{"EndOfInput", path("sphere_volume"), "", std::string("radius: ") + kSphereInvalid,
                 1}};
INSTANTIATE_TEST_SUITE_P(SphereVolume, DialogueTest, ::testing::ValuesIn(kSphereVolumeRows),
                         testing_support::RowName());

} // namespace
