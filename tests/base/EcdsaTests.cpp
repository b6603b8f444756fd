#include "base/Ecdsa.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Text.h"
#include "tests/platform/SignatureExamples.h"

namespace {

using Ecdsa::KeyInPem;
using Ecdsa::SignatureInDer;
using SignatureExamples::FromHex;
using SignatureExamples::MakerKey;

// --- Keys ---

const std::string Point = FromHex(
    "54e8f21fbd5909cc49135112fa0668da8c427dde9ef607e808b4113cc3d2c720"
    "e1184bb93694364f642050917e9a9f8e65a1eea0539dea3597406651863338af");

TEST(EcdsaKey, IsThePointInAPemFile) {
  EXPECT_EQ(KeyInPem(MakerKey), Point);
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "\n", "\r\n")), Point);
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "\n", "")), Point) << "all on one line";
  EXPECT_EQ(KeyInPem("The key of ours:\n" + std::string(MakerKey) + "More"), Point);
}

TEST(EcdsaKey, OfAnotherKindIsNone) {
  for (const std::string& text :
       {std::string(), std::string("none"), std::string("-----BEGIN PUBLIC KEY-----"),
        std::string("-----BEGIN PUBLIC KEY----------END PUBLIC KEY-----"),
        std::string("-----END PUBLIC KEY-----") + "-----BEGIN PUBLIC KEY-----",
        Text::Replace(MakerKey, "PUBLIC", "PRIVATE"),
        // The private key to it, of the curve secp256k1, and as a point with one coordinate.
        std::string("-----BEGIN EC PRIVATE KEY-----\n"
                    "MHcCAQEEIAEsSdvXrygCaVKaC7KmEdnharf6QJ0SzvTY/CjwtaF3oAoGCCqGSM49\n"
                    "-----END EC PRIVATE KEY-----\n"),
        Text::Replace(MakerKey, "KoZIzj0DAQcDQgAE", "BgUrgQQACgNCAAQE"),
        Text::Replace(MakerKey, "DAQcDQgAE", "DAQcDIgAC")}) {
    EXPECT_EQ(KeyInPem(text), std::nullopt) << text;
  }
}

TEST(EcdsaKey, OfAnotherLengthOrWithOtherCharactersIsNone) {
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "rw==", "==")), std::nullopt);
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "rw==", "r6+rrw==")), std::nullopt);
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "rw==", "r6+r")), std::nullopt);
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "VOjy", "V-jy")), std::nullopt);
  EXPECT_EQ(KeyInPem(Text::Replace(MakerKey, "VOjy", "V=jy")), std::nullopt);
}

// --- Signatures ---

std::string Der(const std::string& r, const std::string& s) {
  const auto number = [](const std::string& bytes) {
    return "\x02" + std::string(1, static_cast<char>(bytes.size())) + bytes;
  };
  const std::string both = number(r) + number(s);
  return "\x30" + std::string(1, static_cast<char>(both.size())) + both;
}

const std::string Zero(1, '\0');

TEST(EcdsaSignature, IsItsTwoNumbersFilledUpToTheirSize) {
  EXPECT_EQ(SignatureInDer(Der("\x01", "\x7F")),
            std::string(31, '\0') + "\x01" + std::string(31, '\0') + "\x7F");
  const std::string high(32, '\x80');
  EXPECT_EQ(SignatureInDer(Der(Zero + high, Zero + high)), high + high);
  const std::string most(32, '\x7F');
  EXPECT_EQ(SignatureInDer(Der(most, Zero + high)), most + high);
}

TEST(EcdsaSignature, OfOpensslIsTakenWhateverTheLengthOfItsNumbers) {
  for (const char* example : SignatureExamples::OfTheMaker) {
    const std::string der = FromHex(example);
    const auto numbers = SignatureInDer(der);
    ASSERT_TRUE(numbers) << example;
    EXPECT_EQ(numbers->size(), 64u);
    EXPECT_EQ(numbers->back(), der.back());
  }
}

TEST(EcdsaSignature, InAnyOtherFormIsNone) {
  const std::string low(32, '\x7F');
  for (const auto& [r, s] : std::vector<std::pair<std::string, std::string>>{
           {"", low},      // no number
           {Zero, low},    // zero
           {"\x80", low},  // negative
           {std::string(32, '\x80'), low},
           {Zero + "\x7F", low},  // longer than it has to be
           {Zero + Zero + "\x80", low},
           {Zero + std::string(33, '\x80'), low},  // larger than the curve
           {std::string(33, '\x7F'), low}}) {
    EXPECT_EQ(SignatureInDer(Der(r, s)), std::nullopt);
    EXPECT_EQ(SignatureInDer(Der(s, r)), std::nullopt);
  }
  const std::string good = Der(low, low);
  ASSERT_TRUE(SignatureInDer(good));
  EXPECT_EQ(SignatureInDer(good + Zero), std::nullopt);
  EXPECT_EQ(SignatureInDer(good + good), std::nullopt);
  EXPECT_EQ(SignatureInDer("\x30\x81\x44" + good.substr(2)), std::nullopt) << "a longer length";
}

TEST(EcdsaSignature, ThatIsCutOffOrHasAnotherByteInItsFormIsNone) {
  const std::string good = FromHex(SignatureExamples::OfTheMaker[0]);
  for (size_t length = 0; length < good.size(); ++length) {
    EXPECT_EQ(SignatureInDer(good.substr(0, length)), std::nullopt) << length;
    // With the right length of the whole as well.
    if (length > 2) {
      std::string shorter = good.substr(0, length);
      shorter[1] = static_cast<char>(length - 2);
      EXPECT_EQ(SignatureInDer(shorter), std::nullopt) << length;
    }
  }
  for (const size_t at : {0, 1, 2, 3, 36, 37}) {
    for (int change = 1; change < 256; ++change) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ change);
      EXPECT_EQ(SignatureInDer(bad), std::nullopt) << at << " by " << change;
    }
  }
}

TEST(EcdsaSignature, ThatIsAPageIsNone) {
  EXPECT_EQ(SignatureInDer("<html>404 Not Found</html>"), std::nullopt);
  EXPECT_EQ(SignatureInDer(std::string(1 << 20, '0')), std::nullopt);
}

}  // namespace
