#pragma once
// Forward declarations of the engine's types, for headers that only name them (references, pointers,
// return types of declared functions). A header that uses a type's members includes its own header.
// Templates are declared without their default arguments, which stay with their definitions: write
// `Task<void>`, not `Task<>`, where only this header is seen.
#include "engine/Json/Fwd.h"

namespace eng {

// Runtime
class Engine;
struct Clock;
struct Application;
class Stopwatch;
class InvalidOperationException;

// Logging
class Logger;
struct LogEntry;

// Objects
class Object;
template <class T>
class Ref;

// Signals
template <class... Args>
class Delegate;
template <class... Args>
class Multicast;
template <class Signature>
class Func;

// Maths
struct Quaternion;
struct Vector2;
struct Vector3;
struct Vector4;
struct Ray;

// Scene
class Scene;
class SceneObject;
class Component;
class Routine;
class RoutineHandle;
class RoutineRunner;
class Transform;

// Input, camera, 2D ray queries, interface events
class Input;
class InputScript;
struct InputFrame;
struct Touch;
class Camera;
class Shape2;
class BoxShape2;
class CircleShape2;
struct RayHit2D;
class Physics2D;
class EventSystem;
class GraphicRaycaster;
struct RaycastResult;
struct PointerEventData;

// Tasks
template <class T>
class Task;
template <class T>
class TaskSource;
class TaskScheduler;
class CancelSource;
class CancelToken;
class CancelRegistration;
class OperationCanceledException;

// Injection
class Container;
class Installer;
class InjectionException;
template <class T>
class BindingBuilder;
template <class T, class... Args>
class Factory;

// Files
class Storage;
class Prefs;
class SecureKeyStore;
class ResourceFolder;

// Content
class Asset;
class TextAsset;
class AssetDatabase;
class AssetReference;
template <class T>
class AssetReferenceT;
template <class T>
class AsyncHandle;
class Catalogue;
struct CatalogueEntry;
struct ResourceLocation;

// Sprites and rendering
class Texture;
class Sprite;
class SpriteAtlas;
struct SpriteDefinition;
struct SpriteBorder;
struct Color32;
class SpriteRenderer;
class MeshView;

// Interface
class Button;
class Image;
class Slider;
class Toggle;
class Dropdown;
struct Color;
class Graphic;
class Group;
class Label;
class RichLabel;
class UiRect;
class WorldText;
class GridLayout;
struct RectOffset;
class VerticalLayout;
class IconTextSpacing;
struct IconTextPlacement;

// Animation
class Animator;
struct AnimatorControllerParameter;
class AnimatorController;
struct AnimatorState;
struct AnimatorStateInfo;
struct AnimationClip;
class StateMachineBehaviour;
class ClipPlayer;
struct ClipPlayerState;
class Skeleton;
class SkeletonData;
struct SkeletonAnimation;
struct SlotData;
struct Slot;
class Skin;
class AnimationState;
class TrackEntry;

// Tween
class Tween;
class Sequence;
class Tweener;
class TweenRunner;

// Http
class HttpClient;
class FakeHttpClient;
class CurlHttpClient;
struct HttpRequest;
struct HttpResponse;

// Crypto, random, regular expressions
class Aes128Cbc;
class Base64;
class Guid;
class Md5;
class Rng;
class SecureRandom;
class SysRandom;
class Regex;
class RegexMatch;
class RegexError;

// Text and time
class Culture;
class FormatArg;
class FormatException;
class ArgumentException;
class ArgumentOutOfRangeException;
class OverflowException;
class DateTime;
class TimeSpan;
class TimeZone;
class DeviceClock;

// Outside-service stand-ins
class GamesService;
class FakeGamesService;
struct GamesServiceEvent;
struct GamesServiceAchievement;
enum class GamesSignInStatus;
class LocalNotifications;
class FakeLocalNotifications;
struct LocalNotification;
struct NotificationChannel;
class StoreService;
class FakeStoreService;
class StoreReceipt;
struct StoreProduct;
struct StoreProductDefinition;
struct StoreOrder;
struct StoreCartItem;
struct StoreBackoff;
class HmacSha256;

}  // namespace eng
