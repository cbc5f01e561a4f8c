// Account passwords as the service keeps them: PBKDF2-HMAC-SHA256 from
// OpenSSL with a random salt per account, written as
// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (base64). The password itself is
// never stored, logged or sent back.
#pragma once

#include <QByteArray>
#include <QString>

namespace mobrix::scored {

constexpr int kPasswordIterations = 120000;

// A new salted hash of the password (its Latin-1 bytes, as the game sends them).
QString HashPassword(const QByteArray& password, int iterations = kPasswordIterations);
// True when the password matches the stored text; a malformed text matches nothing.
bool VerifyPassword(const QByteArray& password, const QString& stored);

}  // namespace mobrix::scored
