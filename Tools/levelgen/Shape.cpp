/*
 * Draws one random set of crossword lines or gives up. DrawShape builds a Sketch, which picks a
 * symmetry; Draw then adds lines by weighted choice, each together with its mirror image, and
 * judges the finished picture. The tests work on 64-bit masks: Add records the nodes per direction
 * in _taken, and the weights of the next choice are computed from that. No line is taken back, so
 * a dead end or an unpleasing result ends the try.
 */
#include "Tools/levelgen/Shape.h"

#include <algorithm>
#include <bit>

// Numbers stand only where row and column are both even. These nodes form a lattice of at most 7 × 7, a bit each. Two
// parallel lines on it never touch, so the only rule is that a node lies on at most one line across and one down.
namespace levelgen {
namespace {

using Nodes = uint64_t;
// Node (row, column) is bit 8 * row + column, so (2, 3) is bit 19. With at most seven columns, the
// eighth bit of a row stays clear.
constexpr int NodeRowStep = 8;

constexpr Nodes Block(int row, int column, int rows, int columns) {
    Nodes nodes = 0;
    for (int i = row; i < row + rows; ++i) nodes |= ((Nodes{1} << columns) - 1) << (i * NodeRowStep + column);
    return nodes;
}

// The mask is computed from the members before it, so it has to stay declared after them. Four
// values in braces make a complete segment.
struct Segment {
    int row, column, length;
    bool isDown;
    Nodes nodes = isDown ? Block(row, column, length, 1) : Block(row, column, 1, length);

    int Rows() const { return isDown ? length : 1; }
    int Columns() const { return isDown ? 1 : length; }
    // Three nodes become 2 * 3 - 1 = 5 squares, because the signs stand between the numbers.
    Line ToLine() const { return {2 * (row * RowStep + column), isDown ? RowStep : 1, 2 * length - 1}; }
};

enum class Symmetry { None, HalfTurn, LeftRight, TopBottom, Diagonal };

class Sketch {
public:
    Sketch(const Recipe& recipe, Random& random)
        : _recipe(recipe), _random(random), _rows((recipe.height + 1) / 2), _columns((recipe.width + 1) / 2) {
        constexpr int weights[] = {3, 5, 3, 2, 3};
        _symmetry = static_cast<Symmetry>(random.PickWeighted(weights));
        // A transposed line could fall off a lattice that is not square.
        if (_symmetry == Symmetry::Diagonal && _rows != _columns) _symmetry = Symmetry::HalfTurn;
        _edges = {Block(0, 0, 1, _columns), Block(_rows - 1, 0, 1, _columns), Block(0, 0, _rows, 1),
                  Block(0, _columns - 1, _rows, 1)};
    }

    // The long lines go first, while there is room for them.
    bool Draw() { return AddLines(4, _recipe.longLines) && AddLines(3, _recipe.lines) && IsPleasing(); }

    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        lines.reserve(_segments.size());
        for (const Segment& segment : _segments) lines.push_back(segment.ToLine());
        return lines;
    }

private:
    Nodes Used() const { return _taken[0] | _taken[1]; }

    Segment Image(const Segment& s) const {
        // On 7 rows, a line down rows 1 to 3 flips to start at 7 - 1 - 3 = 3 and covers rows 3 to
        // 5.
        const int flippedRow = _rows - s.row - s.Rows();
        const int flippedColumn = _columns - s.column - s.Columns();
        switch (_symmetry) {
            case Symmetry::HalfTurn: return {flippedRow, flippedColumn, s.length, s.isDown};
            case Symmetry::LeftRight: return {s.row, flippedColumn, s.length, s.isDown};
            case Symmetry::TopBottom: return {flippedRow, s.column, s.length, s.isDown};
            case Symmetry::Diagonal: return {s.column, s.row, s.length, !s.isDown};
            default: return s;
        }
    }

    // Every place for a line that doesn't run into its own image.
    std::vector<Segment> Candidates(int length) const {
        std::vector<Segment> candidates;
        // Even values stand for a line across from the node, odd ones for a line down.
        for (int node = 0; node < 2 * _rows * _columns; ++node) {
            const int row = node / 2 / _columns;
            const int column = node / 2 % _columns;
            const bool isDown = node % 2 == 1;
            if (isDown ? row + length > _rows : column + length > _columns) continue;
            const Segment segment{row, column, length, isDown};
            const Segment image = Image(segment);
            // A partial overlap would put two parallel lines on one node. A line may be its own
            // image, though, and one across may cross its image down.
            const bool overlaps = image.isDown == segment.isDown && (image.nodes & segment.nodes) != 0;
            if (!overlaps || image.nodes == segment.nodes) candidates.push_back(segment);
        }
        return candidates;
    }

    // Closing a loop makes lines depend on each other, which is what the harder steps feed on. Crossing at every
    // node makes a clot that few numbers fit.
    int Weight(const Segment& segment) const {
        // The image needs no test of its own: lines are added in mirrored pairs, so it is free
        // whenever the segment is.
        if (segment.nodes & _taken[segment.isDown]) return 0;
        constexpr int byCrossings[] = {0, 4, 12, 1, 0};
        const int crossings = std::popcount(segment.nodes & Used());
        // A short line with two crossings weighs 12, or 48 if it also reaches an edge that no line
        // has touched. Without a crossing it gets 0, unless it is the first line.
        const int weight = _segments.empty() || (segment.length > 3 && crossings < 2) ? 4 : byCrossings[crossings];
        const bool reachesEdge =
            std::ranges::any_of(_edges, [&](Nodes edge) { return (edge & segment.nodes) && !(edge & Used()); });
        return reachesEdge ? 4 * weight : weight;
    }

    void Add(const Segment& segment) {
        // Stops the second Add for a line that is its own image.
        if (segment.nodes & _taken[segment.isDown]) return;
        _taken[segment.isDown] |= segment.nodes;
        _segments.push_back(segment);
    }

    bool AddLines(int length, int total) {
        // The total includes the lines already there. A mirrored pair can overshoot it by one;
        // IsPleasing rejects that for the final count.
        if (std::ssize(_segments) >= total) return true;
        const std::vector<Segment> candidates = Candidates(length);
        std::vector<int> weights(candidates.size());
        while (std::ssize(_segments) < total) {
            std::ranges::transform(candidates, weights.begin(), [&](const Segment& s) { return Weight(s); });
            if (std::ranges::none_of(weights, std::identity())) return false;
            const Segment& chosen = candidates[_random.PickWeighted(weights)];
            Add(chosen);
            Add(Image(chosen));
        }
        return true;
    }

    bool IsConnected() const {
        // This needs at least one line, which IsPleasing ensures by testing the edges first.
        Nodes reached = _segments.front().nodes;
        for (Nodes before = 0; before != reached;) {
            before = reached;
            for (const Segment& segment : _segments) {
                if (segment.nodes & reached) reached |= segment.nodes;
            }
        }
        return reached == Used();
    }

    bool HasEmptyPatch() const {
        for (int row = 0; row + 3 <= _rows; ++row) {
            for (int column = 0; column + 3 <= _columns; ++column) {
                if (std::popcount(Block(row, column, 3, 3) & Used()) < 2) return true;
            }
        }
        return false;
    }

    bool IsPleasing() const {
        const bool fillsBoard = std::ranges::all_of(_edges, [&](Nodes edge) { return (edge & Used()) != 0; });
        return std::ssize(_segments) == _recipe.lines && fillsBoard && IsConnected() && !HasEmptyPatch();
    }

    const Recipe& _recipe;
    Random& _random;
    int _rows;
    int _columns;
    Symmetry _symmetry;
    std::array<Nodes, 4> _edges;
    std::array<Nodes, 2> _taken{};  // Across, down.
    std::vector<Segment> _segments;
};

}  // namespace

std::optional<std::vector<Line>> DrawShape(const Recipe& recipe, Random& random) {
    Sketch sketch(recipe, random);
    if (!sketch.Draw()) return std::nullopt;
    return sketch.Lines();
}

}  // namespace levelgen
