#pragma once
// Forward declarations of the login and account library, for headers that only name it.
namespace Gatewise {}
namespace Gatewise::FlowGraph {
class ActionNode;
class ActionTask;
class BehaviourTree;
class BehaviourTreeOwner;
class BinarySelector;
class Blackboard;
class Composite;
class ConditionNode;
class ConditionTask;
template <class T>
class GraphParameter;
class Node;
class RepeatUntilSuccess;
class Selector;
class Sequence;
}  // namespace Gatewise::FlowGraph
namespace Gatewise::Managers {
class PrivacyStartupState;
}  // namespace Gatewise::Managers
namespace Gatewise::Privacy {
class AgeGatePrivacyPolicyInputFactory;
class PrivacyVendorPolicy;
class PrivacyVendorPolicyInput;
}  // namespace Gatewise::Privacy
