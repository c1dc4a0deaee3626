#pragma once
// Removes secrets from text before it reaches the console, a log file or an uploaded archive.
//
// redactSecrets() is the one function every writer calls (the log service, the console logger and
// the HTTP interceptors). It replaces the value of each secret field with "***" wherever the text
// shows one:
//   - JSON members at any depth, also inside JSON carried as an escaped string:
//       {"data":{"accessToken":"abc"}}   ->  {"data":{"accessToken":"***"}}
//   - URL queries and form bodies:        ?listenKey=abc&x=1  ->  ?listenKey=***&x=1
//   - header and map dumps:               Authorization: Bearer abc  ->  Authorization: ***
//   - any bearer credential:              Bearer abc  ->  Bearer ***
// Field names are matched whole and without regard to case: the authorisation header, access and
// refresh tokens, listen keys, private and secret keys, passwords and PINs, signatures ("sign"),
// captcha pass tokens, the one-time verification codes (e-mail, SMS, authenticator, dynamic) and
// the card secrets ("cvv", "cardNo", "cardNumber"). A full payment card number (15 to 19 digits
// passing the Luhn check, plain or grouped) becomes "***" wherever it stands.
#include <QJsonValue>
#include <QString>
#include <QUrl>

inline constexpr const char* kRedactedValue = "***";

/// The text with every secret value replaced by "***". Idempotent.
QString redactSecrets(const QString& text);

/// True when name (a JSON key, query item or header name) holds a secret.
bool isSecretFieldName(const QString& name);

/// The JSON value with the text and number values of secret members replaced by "***", at any
/// depth; text values elsewhere go through redactSecrets (they may carry URLs or JSON).
QJsonValue redactJson(const QJsonValue& value);

/// The URL's text with secret query values replaced.
QString redactUrl(const QUrl& url);

/// A web page's address as logs may show it: scheme, host, port and path only. The query and
/// fragment of third-party pages carry one-time values no name list knows (a sign-in's "code" and
/// "state"); the user part is dropped too.
QString webAddressForLog(const QUrl& url);

/// The value to print for a header: "***" for the authorisation header and other secrets.
QString redactHeaderValue(const QString& name, const QString& value);

/// True for requests whose whole answer is a secret (the authenticator seed, the QR sign-in's
/// private key, a card's details): their answers are never logged, whatever their field names.
bool isSecretAnswerPath(const QString& path);

/// Compiles the patterns on a worker thread, so the first line that needs them does not wait for
/// the compilation on the UI thread. Safe to call more than once.
void prepareRedaction();
