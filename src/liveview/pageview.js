// Runs in the view's own script world, apart from the page (whose scripts never run): it finds
// the elements by the notes the view put around them, restores the scroll position, reports
// clicks on elements and points at them. "@TOKEN@" is replaced by the view's token.
(function () {
    'use strict';
    const token = '@TOKEN@';
    const starts = new Map();
    const ends = new Map();
    let scroll = null;
    // Each element as the stretch between its two notes, where the parser left them in order.
    const elements = new Map();
    // A change of the body leaves the notes to be read again when an element is next asked for.
    let notesRead = false;

    function readNotes() {
        notesRead = true;
        starts.clear();
        ends.clear();
        elements.clear();
        const walker = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const parts = node.data.split(' ');
            if (parts[0] !== token)
                continue;
            if (parts[1] === 's')
                starts.set(Number(parts[2]), node);
            else if (parts[1] === 'e')
                ends.set(Number(parts[2]), node);
            else if (parts[1] === 'view' && scroll === null)
                scroll = {x: Number(parts[2]), y: Number(parts[3])};
        }
        for (const [index, start] of starts) {
            const end = ends.get(index);
            if (end && (start.compareDocumentPosition(end) & Node.DOCUMENT_POSITION_FOLLOWING))
                elements.set(index, {start, end});
        }
    }
    readNotes();

    function holds(element, node) {
        const afterStart = element.start.compareDocumentPosition(node);
        const beforeEnd = element.end.compareDocumentPosition(node);
        return (afterStart & Node.DOCUMENT_POSITION_FOLLOWING) && (beforeEnd & Node.DOCUMENT_POSITION_PRECEDING) &&
               !(beforeEnd & Node.DOCUMENT_POSITION_CONTAINS);
    }

    // The innermost element that holds the node: of those that hold it, the one that begins last.
    function indexAt(node) {
        if (!notesRead)
            readNotes();
        let found = -1;
        let foundStart = null;
        for (const [index, element] of elements) {
            if (!holds(element, node))
                continue;
            if (foundStart === null || (foundStart.compareDocumentPosition(element.start) &
                                        Node.DOCUMENT_POSITION_FOLLOWING)) {
                found = index;
                foundStart = element.start;
            }
        }
        return found;
    }

    function rangeOf(element) {
        const range = document.createRange();
        range.setStartAfter(element.start);
        range.setEndBefore(element.end);
        return range;
    }

    // The channel to the view opens a moment after the page is drawn; a click made before that
    // is kept and reported as soon as it opens, never lost.
    let bridge = null;
    const waiting = [];
    function report(index, href, twice) {
        if (bridge)
            bridge.clicked(index, href, twice);
        else
            waiting.push([index, href, twice]);
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.view;
        for (const [index, href, twice] of waiting.splice(0))
            bridge.clicked(index, href, twice);
    });

    // A click on a link never leaves the page: its target goes to the status line instead.
    document.addEventListener('click', function (event) {
        const link = event.target.closest ? event.target.closest('a[href], area[href]') : null;
        if (link)
            event.preventDefault();
        report(indexAt(event.target), link ? link.href : '', false);
    }, true);
    document.addEventListener('dblclick', function (event) {
        report(indexAt(event.target), '', true);
    }, true);

    let restoredY = null;
    function restore() {
        if (!scroll)
            return;
        window.scrollTo(scroll.x, scroll.y);
        restoredY = window.scrollY;
    }
    restore();
    // Pictures that arrive late may make the page long enough for the position only then; the
    // user may have scrolled by then, and that wins.
    window.addEventListener('load', function () {
        if (scroll && window.scrollY === restoredY && restoredY !== scroll.y)
            restore();
    });

    // The mark is taken away by the view (timers do not run where scripts are off).
    let mark = null;
    window.qvUnmark = function () {
        if (mark)
            mark.remove();
    };
    function showMark(rect) {
        if (!mark) {
            mark = document.createElement('div');
            mark.setAttribute('data-pageview', 'mark');
        }
        const style = mark.style;
        const set = (name, value) => style.setProperty(name, value, 'important');
        set('position', 'absolute');
        set('display', 'block');
        set('box-sizing', 'border-box');
        set('left', (rect.left + window.scrollX - 3) + 'px');
        set('top', (rect.top + window.scrollY - 3) + 'px');
        set('width', (rect.width + 6) + 'px');
        set('height', (rect.height + 6) + 'px');
        set('border', '3px solid #1a73e8');
        set('background', 'rgba(26, 115, 232, 0.15)');
        set('pointer-events', 'none');
        set('z-index', '2147483647');
        set('margin', '0');
        set('padding', '0');
        document.documentElement.appendChild(mark);
    }

    // Two nodes that stand for the same thing: equal, or the view's notes of the same kind (an
    // element added or removed before them numbers them anew).
    function alike(a, b) {
        if (a.nodeType === Node.COMMENT_NODE && b.nodeType === Node.COMMENT_NODE) {
            const first = a.data.split(' ');
            const second = b.data.split(' ');
            if (first[0] === token && second[0] === token)
                return first[1] === second[1];
        }
        return a.isEqualNode(b);
    }

    // A change that leaves the head and the BODY tag as they were: the body's new content is read
    // as the body reads it, and only the nodes that differ from those drawn are put in their
    // place, so that the layout of the rest is kept, and so is where the user was scrolled to.
    // The layout is done before it returns, so that the change is drawn when the view hears back.
    window.qvReplaceBody = function (html) {
        const x = window.scrollX;
        const y = window.scrollY;
        window.qvUnmark();
        const fresh = document.createElement('body');
        fresh.innerHTML = html;
        const olds = Array.from(document.body.childNodes);
        const news = Array.from(fresh.childNodes);
        const shortest = Math.min(olds.length, news.length);
        let head = 0;
        while (head < shortest && alike(olds[head], news[head]))
            ++head;
        let tail = 0;
        while (tail < shortest - head && alike(olds[olds.length - 1 - tail], news[news.length - 1 - tail]))
            ++tail;
        const keep = (old, now) => {
            if (old.nodeType === Node.COMMENT_NODE)
                old.data = now.data;
        };
        for (let i = 0; i < head; ++i)
            keep(olds[i], news[i]);
        for (let i = 1; i <= tail; ++i)
            keep(olds[olds.length - i], news[news.length - i]);
        for (let i = head; i < olds.length - tail; ++i)
            olds[i].remove();
        const middle = document.createDocumentFragment();
        for (let i = head; i < news.length - tail; ++i)
            middle.appendChild(news[i]);
        document.body.insertBefore(middle, tail > 0 ? olds[olds.length - tail] : null);
        notesRead = false;
        window.scrollTo(x, y);
        return document.body.offsetHeight >= 0;
    };

    // The elements of the pieces that stay, numbered anew: {old number: new number}.
    function renumber(numbers) {
        if (Object.keys(numbers).length === 0)
            return;
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_COMMENT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const parts = node.data.split(' ');
            if (parts[0] === token && (parts[1] === 's' || parts[1] === 'e') && parts[2] in numbers)
                node.data = token + ' ' + parts[1] + ' ' + numbers[parts[2]];
        }
    }

    // The body's content stands in `count` pieces between cut notes at the body's own level. The
    // first `head` and the last `tail` pieces stay; those between are put in place of the others.
    // Nothing changes, and the answer is false, when the cuts are not where the pieces promised.
    const cut = token + ' c';
    window.qvReplacePieces = function (head, count, tail, html, numbers) {
        const cuts = [];
        for (let node = document.body.firstChild; node; node = node.nextSibling) {
            if (node.nodeType === Node.COMMENT_NODE && node.data === cut)
                cuts.push(node);
        }
        if (cuts.length !== count - 1 || head + tail >= count)
            return false;
        const x = window.scrollX;
        const y = window.scrollY;
        window.qvUnmark();
        const before = head > 0 ? cuts[head - 1] : null;
        const after = tail > 0 ? cuts[count - tail - 1] : null;
        for (let node = before ? before.nextSibling : document.body.firstChild; node !== after;) {
            const next = node.nextSibling;
            node.remove();
            node = next;
        }
        renumber(numbers);
        const fresh = document.createElement('body');
        fresh.innerHTML = html;
        const middle = document.createDocumentFragment();
        while (fresh.firstChild)
            middle.appendChild(fresh.firstChild);
        document.body.insertBefore(middle, after);
        notesRead = false;
        window.scrollTo(x, y);
        return document.body.offsetHeight >= 0;
    };

    // Scrolls the element into sight when it is not wholly there, and marks it for a moment.
    window.qvPointAt = function (index) {
        if (!notesRead)
            readNotes();
        const element = elements.get(index);
        if (!element)
            return false;
        const range = rangeOf(element);
        let rect = range.getBoundingClientRect();
        const height = window.innerHeight;
        const width = window.innerWidth;
        let x = window.scrollX;
        let y = window.scrollY;
        if (rect.top < 0 || rect.bottom > height)
            y += rect.top - Math.max(0, (height - rect.height) / 2);
        if (rect.left < 0 || rect.right > width)
            x += rect.left - Math.max(0, (width - rect.width) / 2);
        if (x !== window.scrollX || y !== window.scrollY) {
            window.scrollTo(Math.max(0, x), Math.max(0, y));
            rect = range.getBoundingClientRect();
        }
        showMark(rect);
        return true;
    };
})();
