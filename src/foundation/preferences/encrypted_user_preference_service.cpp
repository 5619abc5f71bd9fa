#include "foundation/preferences/encrypted_user_preference_service.h"

#include "foundation/config/config_manager.h"
#include "foundation/utils/text_codec.h"

namespace tavlin {
namespace {

constexpr qsizetype kKeySize = 32;
constexpr int kFloatDigits = 7;

// The three PREFERENCE_KEY settings must stay as they are for the life of an installation: what
// was stored under other values can no longer be found.
QString EncodingKey() {
  const auto text_of = [](const char* setting) {
    return QString::number(ConfigManager::Config().GetFloat(setting), 'g', kFloatDigits);
  };
  return text_of("PREFERENCE_KEY_FIRST") + text_of("PREFERENCE_KEY_SECOND");
}

char MagicallyConvertCharToByte(QChar character, unsigned shift) {
  return static_cast<char>(character.unicode() + shift);
}

QByteArray CreateCryptoKey(const QString& text, qsizetype size) {
  const auto shift = static_cast<unsigned>(ConfigManager::Config().GetInt("PREFERENCE_KEY_SHIFT"));
  QByteArray key;
  for (qsizetype i = 0; i < size; ++i) {
    key += MagicallyConvertCharToByte(text[i % text.size()], shift);
  }
  return key;
}

}  // namespace

qsizetype EncryptedUserPreferenceService::XORCryptoTransform::TransformBlock(
    const QByteArray& input, qsizetype inputOffset, qsizetype inputCount, QByteArray& output,
    qsizetype outputOffset) {
  const qsizetype count =
      std::min({inputCount, input.size() - inputOffset, output.size() - outputOffset});
  qsizetype done = 0;
  for (; done < count; ++done) {
    output[outputOffset + done] =
        static_cast<char>(input[inputOffset + done] ^ key_.at(keyOffset_));
    keyOffset_ = (keyOffset_ + 1) % key_.size();
  }
  return done;
}

void EncryptedUserPreferenceService::SaveValue(const QString& key, const QString& value) {
  delegate_->SaveValue(EncodeText(key), EncodeText(value));
}

void EncryptedUserPreferenceService::SaveValue(const QString& key, const QByteArray& value) {
  delegate_->SaveValue(EncodeText(key), EncodeBytes(value));
}

std::optional<QString> EncryptedUserPreferenceService::LoadValueFor(
    const QString& key, const QString& callerKey) const {
  const auto bytes = LoadScrambled(key, callerKey);
  return bytes ? std::optional(DecodeUtf8(DecodeBytes(*bytes))) : std::nullopt;
}

std::optional<QByteArray> EncryptedUserPreferenceService::LoadBinaryValue(
    const QString& key) const {
  const auto bytes = LoadScrambled(key, key);
  return bytes ? std::optional(DecodeBytes(*bytes)) : std::nullopt;
}

// Texts and bytes alike reach the wrapped store as Base64 text, which is read back here rather
// than by the wrapped store, so that a damaged one is reported under the key that the caller used.
std::optional<QByteArray> EncryptedUserPreferenceService::LoadScrambled(
    const QString& key, const QString& callerKey) const {
  const auto text = delegate_->LoadValueFor(EncodeText(key), callerKey);
  if (!text) return std::nullopt;
  if (auto bytes = DecodeBase64(*text)) return bytes;
  SetAsideDamaged(key, callerKey);
  return std::nullopt;
}

void EncryptedUserPreferenceService::DeleteKey(const QString& key) {
  delegate_->DeleteKey(EncodeText(key));
}

void EncryptedUserPreferenceService::MoveAside(const QString& key) const {
  delegate_->MoveAside(EncodeText(key));
}

QString EncryptedUserPreferenceService::EncodeText(const QString& text) {
  return QString::fromLatin1(EncodeBytes(text.toUtf8()).toBase64());
}

QByteArray EncryptedUserPreferenceService::EncodeBytes(const QByteArray& bytes) {
  QByteArray output(bytes.size(), '\0');
  XORCryptoTransform(CreateCryptoKey(EncodingKey(), kKeySize))
      .TransformBlock(bytes, 0, bytes.size(), output, 0);
  return output;
}

}  // namespace tavlin
