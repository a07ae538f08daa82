/*
 * Tables of whole dialogues with three calculators: hexagon area from a perimeter, hypotenuse from
 * two legs, and sphere volume from a radius. A row gives a test name, the program's path, the text
 * fed to it and the outcome it must end with. The table itself runs nothing; the instantiation
 * after it hands its rows to DialogueTest. Expected numbers are text with six decimals, so a
 * difference in the last printed digit fails a row. Where the result depends on how pow rounds,
 * byPow holds both accepted forms.
 */
#include "tests/dialogue.hpp"
#include "tests/programs.hpp"
#include "tests/test_support.hpp"

namespace {

using programs::byPow;
using programs::path;
using testing_support::Power;
// Each calculator's outcomes, by the name of its namespace.
using namespace outcomes;

// The side is the perimeter over 6 and the area is 3 * sqrt(3) / 2 times its square: 12 gives side
// 2 and 4 * 2.598076 = 10.392305. In SquareByThePowerFunction the two results are neighbouring
// doubles, which lie 8 apart at that size. LongestResult also pins the order of steps: squaring
// 4.99e154 before dividing would reach 2.49e309 and print inf, while the side's square is about
// 6.9e307 and fits. Zero and -0 are refused here, unlike in the other two programs.
const DialogueCase kHexagonAreaRows[] = {
    DialogueCase{"SideTwo", path("hexagon_area"), "12\n", ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"UnitSide", path("hexagon_area"), "6\n", ends(hexagon_area::kArea, "2.598076")},
    DialogueCase{"OrderOfOperations", path("hexagon_area"), "14651\n",
                 ends(hexagon_area::kArea, "15491159.386174")},
    DialogueCase{"TrailingText", path("hexagon_area"), "12abc\n",
                 ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"EmptyLinesFirst", path("hexagon_area"), "\n\n  \n12\n",
                 ends(hexagon_area::kArea, "10.392305")},
    DialogueCase{"NoLineBreakAfterNumber", path("hexagon_area"), "12",
                 ends(hexagon_area::kArea, "10.392305")},
    // Only the C library's pow gives a final 216 (x * x gives 208), where it
    // does not multiply.
    DialogueCase{"SquareByThePowerFunction", path("hexagon_area"), "774892362\n",
                 ends(hexagon_area::kArea, byPow(Power::square, "43334335954667216.000000",
                                                 "43334335954667208.000000"))},
    DialogueCase{"Overflow", path("hexagon_area"), "1e300\n", ends(hexagon_area::kArea, "inf")},
    // The longest result it can write: 335 bytes, the prompt included.
    DialogueCase{
        "LongestResult", path("hexagon_area"), "4.99e154\n",
        ends(hexagon_area::kArea,
             "1797009929731075002523102068466330351514079901661229487311942967585663273285265765605"
             "0844865229969582966717755323969992812908582017539717045694107835049931860315524272449"
             "0298198562603511474676070837934750900076977455212670823540509899712157115301544990598"
             "732395918601378781212109608448487566670923143745372160.000000")},
    DialogueCase{"Zero", path("hexagon_area"), "0\n", ends(hexagon_area::kNotPositive)},
    DialogueCase{"Negative", path("hexagon_area"), "-6\n", ends(hexagon_area::kNotPositive)},
    DialogueCase{"NegativeZero", path("hexagon_area"), "-0\n", ends(hexagon_area::kNotPositive)},
    DialogueCase{"NegativeInfinity", path("hexagon_area"), "-1e999\n",
                 ends(hexagon_area::kNotPositive)},
    DialogueCase{"Letters", path("hexagon_area"), "abc\n", ends(hexagon_area::kUnreadable)},
    DialogueCase{"EndOfInput", path("hexagon_area"), "", ends(hexagon_area::kUnreadable)},
    DialogueCase{"NotANumber", path("hexagon_area"), "nan\n", ends(hexagon_area::kUnreadable)}};
// Row names become part of the test names, so within one table they must be unique and hold just
// letters, digits and underscores, or GoogleTest stops at registration.
INSTANTIATE_TEST_SUITE_P(HexagonArea, DialogueTest, ::testing::ValuesIn(kHexagonAreaRows),
                         testing_support::RowName());

// Zero legs are allowed, and -0 counts as zero: the squares are +0, so the result prints without a
// sign. For legs of 1e154 each square is 1e308 and fits, but their sum, 2e308, is above the
// largest double (about 1.798e308); a plain root of the sum would print inf instead of about
// 1.414e154. With 1e308 even one square overflows, yet the result fits. With 1.7e308 the
// hypotenuse itself, about 2.4e308, does not, so inf is right.
const DialogueCase kHypotenuseRows[] = {
    DialogueCase{"ThreeFour", path("hypotenuse"), "3 4\n", ends(hypotenuse::kLength, "5.000000")},
    DialogueCase{"UnitLegs", path("hypotenuse"), "1 1\n", ends(hypotenuse::kLength, "1.414214")},
    DialogueCase{"TwoLines", path("hypotenuse"), "3\n4\n", ends(hypotenuse::kLength, "5.000000")},
    DialogueCase{"ZeroLegs", path("hypotenuse"), "0 0\n", ends(hypotenuse::kLength, "0.000000")},
    DialogueCase{"NegativeZeroLegs", path("hypotenuse"), "-0 -0\n",
                 ends(hypotenuse::kLength, "0.000000")},
    DialogueCase{
        "SquaresOverflowHypotenuseFits", path("hypotenuse"), "1e154 1e154\n",
        ends(hypotenuse::kLength,
             "1414213562373095041085428977513403926238461196129822850252558660179244703924408214514"
             "6453805965665054863590440616343616280130035274988521624028007316324352.000000")},
    // Only the C library's pow gives a final 484 (x * x gives 469), where it
    // does not multiply.
    DialogueCase{"SquareByThePowerFunction", path("hypotenuse"), "97184232448 100000000\n",
                 ends(hypotenuse::kLength,
                      byPow(Power::square, "97184283896.661484", "97184283896.661469"))},
    DialogueCase{"HypotenuseOverflows", path("hypotenuse"), "1.7e308 1.7e308\n",
                 ends(hypotenuse::kLength, "inf")},
    // The longest result it can write: 339 bytes, the prompt included.
    DialogueCase{
        "LongestResult", path("hypotenuse"), "1e308 1e308\n",
        ends(hypotenuse::kLength,
             "1414213562373095130423943580661300029916367684560271423021703377391662754594849087584"
             "9369617445529970250094132534145137215187065873224480487762400174223970266771959989872"
             "0921157482823952501797303769888729507865445934058105524314819328836120776674942228335"
             "603800197528044671513804804099628684024422067689488384.000000")},
    DialogueCase{"SecondNegative", path("hypotenuse"), "3 -4\n", ends(hypotenuse::kNegative)},
    DialogueCase{"FirstNegative", path("hypotenuse"), "-3 4\n", ends(hypotenuse::kNegative)},
    DialogueCase{"Letters", path("hypotenuse"), "abc\n", ends(hypotenuse::kUnreadable)},
    DialogueCase{"EndOfInput", path("hypotenuse"), "", ends(hypotenuse::kUnreadable)},
    DialogueCase{"OneLegThenEnd", path("hypotenuse"), "3", ends(hypotenuse::kUnreadable)},
    DialogueCase{"OneLegThenLetters", path("hypotenuse"), "3 abc\n", ends(hypotenuse::kUnreadable)},
    // Unreadable input is refused before any leg is checked.
    DialogueCase{"NegativeThenLetters", path("hypotenuse"), "-3 abc\n",
                 ends(hypotenuse::kUnreadable)}};
// This adds to the DialogueTest cases of the other tables and replaces none. The first argument
// must differ from theirs.
INSTANTIATE_TEST_SUITE_P(Hypotenuse, DialogueTest, ::testing::ValuesIn(kHypotenuseRows),
                         testing_support::RowName());

// The volume is 4/3 * pi * r^3, so radius 2 gives 8 * 4.188790 = 33.510322. A radius of -0 is not
// below zero, so it is accepted, and its cube keeps the sign: the text is -0.000000, where the
// hypotenuse prints 0.000000. LongestResult needs the division by 3 early: r^3 is about 3.28e307,
// so multiplying by 4 * pi first would reach 4.13e308 and print inf.
const DialogueCase kSphereVolumeRows[] = {
    DialogueCase{"UnitRadius", path("sphere_volume"), "1\n",
                 ends(sphere_volume::kVolume, "4.188790")},
    DialogueCase{"RadiusTwo", path("sphere_volume"), "2\n",
                 ends(sphere_volume::kVolume, "33.510322")},
    DialogueCase{"OrderOfOperations", path("sphere_volume"), "196\n",
                 ends(sphere_volume::kVolume, "31539646.643386")},
    // Only the C library's pow gives a final 6 (r * r * r gives 5), where it
    // does not multiply.
    DialogueCase{
        "CubeByThePowerFunction", path("sphere_volume"), "1000.01\n",
        ends(sphere_volume::kVolume, byPow(Power::cube, "4188915869.749176", "4188915869.749175"))},
    DialogueCase{"Zero", path("sphere_volume"), "0\n", ends(sphere_volume::kVolume, "0.000000")},
    DialogueCase{"NegativeZero", path("sphere_volume"), "-0\n",
                 ends(sphere_volume::kVolume, "-0.000000")},
    DialogueCase{"Overflow", path("sphere_volume"), "1e200\n", ends(sphere_volume::kVolume, "inf")},
    // The longest result it can write: 334 bytes, the prompt included. The
    // radius is 183 times 2^333, whose cube is exact, whatever pow forms it.
    DialogueCase{
        "LongestResult", path("sphere_volume"),
        "3202135061082329457281343260500197678877040046827663006927328167784171190827886"
        "351599223291161750798336\n",
        ends(sphere_volume::kVolume,
             "13753319965977111081244615120188318945267601852460538216380597536000166691219"
             "41078536274638542019342052489187023444937186033882901414053318504185565677428"
             "27264549949584006908230535623079437582122842792570983128384261176351566625834"
             "951257446648930433144335971957683693107936351571767865106524461096403201949696"
             ".000000")},
    DialogueCase{"Negative", path("sphere_volume"), "-1\n", ends(sphere_volume::kNegative)},
    DialogueCase{"Letters", path("sphere_volume"), "abc\n", ends(sphere_volume::kUnreadable)},
    DialogueCase{"EndOfInput", path("sphere_volume"), "", ends(sphere_volume::kUnreadable)}};
// Zero, Letters and other row names also occur in the hexagon table; the SphereVolume prefix keeps
// the full test names apart.
INSTANTIATE_TEST_SUITE_P(SphereVolume, DialogueTest, ::testing::ValuesIn(kSphereVolumeRows),
                         testing_support::RowName());

} // namespace
