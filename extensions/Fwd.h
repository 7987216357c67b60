/*
 * Names the extension classes and templates without defining them, so a header can declare
 * pointers, references and function signatures without including the full headers. Creating an
 * object, calling a member or deriving from one of these types still needs its own header.
 */
#pragma once
// Forward declarations of the general extensions, for headers that only name them.
namespace Quorrel::Lists {

class IPrioritizable;
// That ObservableBool, ObservableFloat and ObservableInt derive from ObservableObject is not
// visible from these declarations, so converting a pointer to the base needs the full header.
class ObservableBool;
class ObservableFloat;
class ObservableInt;
class ObservableString;
class ObservableStringPair;
class SerializableIntDictionary;
class SerializableKeyIntPair;
class SerializableKeyLongPair;
class SerializableKeyStringPair;
class SerializableKeyTimePair;
class SerializableStringDictionary;
template <class T>
class ObservableObject;
template <class T>
class SerializableKeyValuePair;
template <class T, class TKeyValue>
class SerializableDictionary;
template <class T>
class ListEnumerator;
// The template parameters must agree in number and kind with the definition, or a file that sees
// both does not compile.
template <class TTo, class TFrom>
class CastedEnumerator;

}  // namespace Quorrel::Lists

namespace Quorrel::Extensions {

class AssetReferenceExtensions;
class ColorExtensions;
class GameObjectExtension;
class NullExtensions;
class RectTransformExtensions;
class RectTransformPositionExtensions;
class SceneExtensions;
class SpriteAtlasExtensions;
class Vector2Extension;
class BackgroundWorkerQueue;
class BackgroundWorkerQueueItem;
class DateTimeExtensions;
class JsonHelper;
class MathExtensions;
class PerfStepTimer;
class PerfTimer;
class RandomExtensions;
class SerializableDateTime;
class StringExtensions;
class TimeSpanExtension;
class TimeUtils;
template <class T>
class UniqueRandomItemsSequence;

}  // namespace Quorrel::Extensions

namespace Quorrel::Extensions::Sorting {

class ISortableGameObject;
template <class T>
class GameObjectSorter;

}  // namespace Quorrel::Extensions::Sorting

namespace Quorrel::Extensions::Attributes {

class RequiredFieldAttribute;

}  // namespace Quorrel::Extensions::Attributes

namespace Mossbrook::Managers {

class TextureExtensions;

}  // namespace Mossbrook::Managers

class GraphicExtensions;
