precision mediump float;
uniform sampler2D u_texture;
uniform vec4 uColor;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord) * v_color;
    // Colours are premultiplied, so none may exceed the alpha.
    gl_FragColor = vec4(min(base.rgb * uColor.rgb * 2.0, base.a), base.a) * uColor.a;
}
