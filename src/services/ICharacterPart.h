#pragma once

namespace Kiv {

class KivCharacter;

// A piece of a character (eyes that blink, a tail that sways) that the character starts and steps.
class ICharacterPart {
public:
    virtual ~ICharacterPart() = default;
    virtual void InitCharacterPart(KivCharacter& character) = 0;
    virtual void UpdateCharacterPart(float dt) = 0;
};

}  // namespace Kiv
