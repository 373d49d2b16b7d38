#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Properties.h"

/// Gives a collider the size of a rectangle, as it starts.
/// Attributes: _TagetRect and _BoxCollider, the paths of their nodes; its own by default.
class SelfAdaption : public Component {
public:
    void Load(Properties& properties) override {
        properties.Read("_TagetRect", _TagetRect);
        properties.Read("_BoxCollider", _BoxCollider);
    }
    void Start() override {
        const Ref<Node> rect = TryFind(_TagetRect);
        const Ref<BoxCollider2D> collider = TryFind<BoxCollider2D>(_BoxCollider);
        if (rect && collider) collider->size = rect->Size();
    }

private:
    std::string _TagetRect;
    std::string _BoxCollider;
};

REGISTER_COMPONENT(SelfAdaption);
