#pragma once

namespace Kiv {

// Which platform and store the app was built for. On iOS nothing more is asked. Everywhere else the
// build is treated as an Android build (the desktop build too): the text resource "BillingMode" names
// its store, and the build is for Google Play when that text contains "GooglePlay"; without the
// resource it is taken to be for Amazon.
class KivPlatformChecker {
public:
    KivPlatformChecker();

    bool IsGoogle() const { return _isGoogle; }
    void SetIsGoogle(bool isGoogle) { _isGoogle = isGoogle; }

    bool IsIos() const { return _isIos; }
    bool IsAndroid() const { return !_isIos; }
    bool IsAmazon() const { return !_isGoogle; }

private:
    bool _isGoogle = false;
    bool _isIos = false;
};

}  // namespace Kiv
